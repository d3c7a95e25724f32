/*
 * Builds each waterfall near the boat: foam along lip and foot, a striped sign and a rock on
 * either side, and a curtain of falling streaks with mist below. emitFalls samples the river at
 * the two ends of a drop and keeps them in a Cascade, which the helpers share. The curtain's
 * motion depends only on seeded draws and the stage's time, so nothing is stored between frames.
 * One phase drives both a streak and the spray at its foot, which keeps the two in step.
 */
#include "scene/sections.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

constexpr int streakCount = 21;

struct Cascade {
    RiverStation lip;
    RiverStation foot;
    float height;

    /// A point of the curtain. `share` runs from -1 to 1 between the banks, `down` from 0 to 1.
    glm::vec3 onFace(float share, float down) const {
        // Lip and foot use their own width and centre, so a streak follows the banks even where
        // the river narrows or shifts on the way down.
        return glm::mix(lip.point(lip.across(share), 0.085F, 0.035F), foot.point(foot.across(share), 0.085F, 0.035F),
                        down);
    }
};

void foamLines(Stage& stage, const Cascade& fall) {
    const auto& [lip, foot, height] = fall;
    box(stage, {.at = lip.point(lip.river.centre, 0, 0.34F),
                .size = {2 * lip.river.halfWidth, 0.09F, 0.71F},
                .tint = 0x89e8ee});
    box(stage, {.at = foot.point(foot.river.centre, -0.009F, -0.42F),
                .size = {2 * foot.river.halfWidth, 0.13F, 1.23F},
                .tint = 0x98f6fb});
}

void warningSign(Stage& stage, const RiverStation& lip, float side) {
    const float edge = lip.across(side);
    box(stage, {.at = lip.point(edge, -0.13F, 1.6F), .size = {0.16F, 2.92F, 0.16F}, .tint = darkTrim});
    const auto stripe = [&](float up, Rgb tint) {
        // The board hangs over the water: it is centred 0.52 m in from the edge and is 1.06 m
        // wide. Stripes are spaced by their own height, 0.37 m, so they meet without gaps.
        box(stage, {.at = lip.point(edge - 0.52F * side, up, 1.6F), .size = {1.06F, 0.37F, 0.12F}, .tint = tint});
    };
    stripe(2.615F, 0xff5433);
    stripe(2.245F, lightTrim);
    stripe(1.875F, 0xff5433);
}

void buttress(Stage& stage, const Cascade& fall, float side) {
    // Height is measured from the foot, but the place is taken from the lip: going back upstream
    // by `fallLength` - 0.7 leaves the rock 0.7 m past the lip, 2 m outside its edge.
    const glm::vec3 at = fall.foot.point(fall.lip.across(side) + 2 * side, -0.2F, fallLength - 0.7F);
    emitModelThreePart(stage, {.at = at, .size = {6, fall.height + 3.8F, 5}, .turn = 0.46F, .tint = 0x6c7081});
}

/// Its thickness stands square to the face: measured upward, it would vanish into the steepest falls.
void streak(Stage& stage, glm::vec3 top, glm::vec3 bottom, float width, Rgb tint) {
    // `top` must differ from `bottom`, or there is no direction to find. For a streak that drops 4
    // m over 1 m downstream, the cross product is (0, 1, -4): up a little and mostly downstream,
    // away from the rock.
    const glm::vec3 outOfFace = direction(glm::cross(top - bottom, worldRight));
    place(stage, Mesh::box, {width * worldRight, 0.081F * outOfFace, top - bottom, (top + bottom) / 2.0F},
          tintOf(tint));
}

void mist(Stage& stage, const RiverStation& foot, float x, float number, float phase) {
    const float froth = 0.26F + 0.081F * std::cos(10 * stage.time + number);
    const float cloud = 0.7F + 0.11F * std::sin(9 * stage.time + number);
    // Between -0.3 and 0.3, different from column to column, so that the rings do not line up in a
    // row.
    const float stagger = 0.3F * std::sin(2.4F * number);
    const float swell = swellOf(phase);
    ring(stage, {.at = foot.point(x + stagger, -0.13F, stagger - 1.15F),
                 .size = {1.07F, froth, 0.64F},
                 .turn = stagger,
                 .tint = lightTrim});
    ring(stage, {.at = foot.point(x, 0.3F * stagger - 0.27F, -0.5F * stagger - 0.4F),
                 .size = {1.32F, cloud, 0.98F},
                 .turn = -stagger,
                 .tint = 0xdbffff});
    // A drop of spray that is thrown up with the swell and carried downstream as the phase grows.
    ring(stage, {.at = foot.point(x + stagger, 0.2F + 1.5F * swell, -0.4F - 1.9F * phase), .size = 0.26F * swell});
}

void curtain(Stage& stage, const Cascade& fall) {
    Random random = drawsFor(fall.lip.distance, stage.course.seed, 0xc0373987);
    for (int number = 0; number < streakCount; ++number) {
        const float share = columnMiddle(number, streakCount);
        const float phase = phaseOf(random.draw() + 1.82F * stage.time);
        const float width = 0.2F + 0.55F * random.draw();
        // The square makes a streak gather speed. Its lower end is 0.38 further down, so at phase
        // 0.5 it covers 0.1525 to 0.5325 of the face, and at phase 1 it ends at 0.99, still on the
        // curtain.
        const float fallen = 0.61F * phase * phase;
        const bool shaded = number % 3 == 0;
        // Wide neighbours overlap, and two colours in one plane would flicker.
        const glm::vec3 proud{0, 0, shaded ? 0 : -0.015F};
        streak(stage, fall.onFace(share, fallen) + proud, fall.onFace(share, fallen + 0.38F) + proud, width,
               shaded ? 0x7bddf7 : 0xd2ffff);
        mist(stage, fall.foot, fall.foot.across(share), static_cast<float>(number), phase);
    }
}

} // namespace

void emitFalls(Stage& stage) {
    for (const Drop& drop : stage.course.falls()) {
        if (!stage.inWindow(drop.distance, 10, 46)) {
            continue;
        }
        const Cascade fall{stage.stationAt(drop.distance), stage.stationAt(drop.distance + fallLength), drop.height};
        foamLines(stage, fall);
        for (const float side : bothSides) {
            warningSign(stage, fall.lip, side);
            buttress(stage, fall, side);
        }
        curtain(stage, fall);
    }
}

} // namespace kestrovane
