/*
 * Draws the obstacles of the course that lie near the boat. emitTeeth finds where each one is at
 * the current race clock and hands that point on the water to the drawer for its kind. Two clocks
 * are in use: the race clock places the obstacles and rocks the logs, while stage.time only stirs
 * the foam. Nothing is drawn at random; variety comes from each obstacle's phase, size and
 * position.
 */
#include "game/teeth.h"

#include "scene/gator.h"
#include "scene/sections.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

constexpr Rgb rockFoam = 0xc6fff5;

/// The current parts on the rock's upstream face, and closes again along its flank.
void partedWater(Stage& stage, const LocalFrame& rockFoot, float size, float side) {
    // Offsets along and across the river scale with the rock, and `side` mirrors them for the
    // other flank. Heights are not scaled, so foam stays near the water around a rock of any size.
    const auto at = [&](float downstream, float aside, float up) {
        return rockFoot.at(size * downstream, side * size * aside, up);
    };
    // The position and side shift the wave, so neither the two flanks nor different rocks heave in
    // step. The second blob sinks as the first rises.
    const float heave = 0.05F * std::sin(6 * stage.time + rockFoot.origin.z + side);
    ring(stage, {.at = at(-0.82F, 0.56F, -0.1F),
                 .size = {0.36F * size, 0.3F + heave, 1.3F * size},
                 .turn = -side * 0.569F,
                 .tint = whiteWater});
    ring(stage, {.at = at(0.35F, 1.08F, -0.1F),
                 .size = {0.3F * size, 0.24F - heave, 1.7F * size},
                 .turn = -side * 0.08F,
                 .tint = whiteWater});
    emitTriangle(stage, at(-1.3F, 0.3F, 0.075F), at(0.1F, 1.45F, 0.055F), at(-0.2F, 0.7F, 0.075F), rockFoam);
    emitTriangle(stage, at(0.4F, 1.2F, 0.065F), at(2.5F, 1.05F, 0.03F), at(0.9F, 0.6F, 0.065F), rockFoam);
    for (const float lag : {0.0F, 0.33F, 0.67F}) {
        // The three puffs run a third of a round apart, so they follow one another along the
        // flank.
        const float phase = phaseOf(1.3F * stage.time + rockFoot.origin.x + lag + 0.17F * side);
        const float swell = swellOf(phase);
        const float puff = 0.2F * swell;
        // The puff has no size at either end of its round, which hides its jump back upstream. The
        // square root throws it aside quickly at first: at phase 0.25 it is already halfway out,
        // at 0.825 rock sizes.
        ring(stage, {.at = at(-1.15F + 1.9F * phase, 0.35F + 0.95F * std::sqrt(phase), 0.05F + 0.4F * swell),
                     .size = {1.13F * puff, puff, 1.64F * puff}});
    }
}

void midstreamRock(Stage& stage, const Obstacle& tooth, glm::vec3 onWater) {
    const float size = tooth.size;
    const LocalFrame foot = frameAt(onWater, 0);
    // The two stones turn by different multiples of the same phase, so their arrangement varies
    // from rock to rock.
    emitModelTwoPartSmall(stage, {.at = foot.at(0, 0, -0.19F),
                                  .size = {2.45F * size, 4.26F * size, 1.92F * size},
                                  .turn = 0.22F * tooth.phase,
                                  .tint = stage.look.rock});
    emitModelTwoPart(stage, {.at = foot.at(-0.33F * size, -0.62F * size, -0.08F),
                             .size = {0.87F * size, 1.15F * size, 0.78F * size},
                             .turn = tooth.phase,
                             .tint = stage.look.rock});
    ring(stage, {.at = foot.at(0, 0, -0.15F), .size = {2.66F * size, 0.26F, 2.57F * size}, .tint = 0x85e6eb});
    for (const float side : bothSides) {
        partedWater(stage, foot, size, side);
    }
}

void driftingLog(Stage& stage, const Obstacle& tooth, glm::vec3 onWater) {
    const float rocking = std::sin(2 * stage.race.raceClock + tooth.phase);
    // The log lies across the river and swings about 5 degrees either way.
    const float turn = pi / 2 + 0.086F * rocking;
    // This is the z axis that poseOf gives for the same turn, so points measured along it stay on
    // the log as it swings. The two must change together.
    const glm::vec3 lengthwise{std::sin(turn), 0, std::cos(turn)};
    place(stage, Mesh::log,
          {.at = onWater + (0.04F * rocking - 0.235F) * worldUp,
           .size = {1.91F, 2.12F, 2 * tooth.size},
           .turn = turn,
           .tint = 0xd2b4a2});
    box(stage, {.at = onWater + 0.64F * tooth.size * lengthwise - 0.075F * worldUp,
                .size = {1.01F, 0.79F, 0.15F},
                .turn = turn + pi,
                .tint = 0x695053});
}

} // namespace

void emitTeeth(Stage& stage) {
    for (const Obstacle& tooth : stage.course.teeth()) {
        // With the boat at 100 m, obstacles from 95 to 149 m are drawn.
        if (!stage.inWindow(tooth.distance, 5, 49)) {
            continue;
        }
        // The lateral position is worked out afresh from the race clock, since an obstacle may
        // move across the river.
        const glm::vec3 onWater = stage.stationAt(tooth.distance).point(toothLateral(tooth, stage.race.raceClock), 0);
        switch (tooth.kind) {
        case ObstacleKind::fixed: midstreamRock(stage, tooth, onWater); break;
        case ObstacleKind::swaying: driftingLog(stage, tooth, onWater); break;
        case ObstacleKind::periodic: emitGator(stage, tooth, onWater); break;
        }
    }
}

} // namespace kestrovane
