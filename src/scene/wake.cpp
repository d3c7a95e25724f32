#include "scene/boats.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

constexpr Rgb washBlue = 0x35bddb;

/// One arm of the V that a boat draws on the water.
struct WakeArm {
    LocalFrame frame; ///< On the water, sloping with it; its right points away from the hull.
    float side;
    float heading;
    float length; ///< Behind the middle of the boat.
    float effort;
    Rgb colour;

    /// The arm's outer edge, from the hull's shoulder at 0 to its end at 1.
    glm::vec3 along(float share, float up = 0) const {
        return frame.at(blend(0.6F, -length, share), 0.48F + (0.15F + 0.2F * length) * std::sqrt(effort) * share, up);
    }
};

Rgb wakeColour(const Boat& boat) {
    if (boat.boosting()) {
        return 0xffed69;
    }
    return boat.draft > 0 ? 0x88fff5 : 0xf4ffff;
}

WakeArm armOf(const Stage& stage, const RidingBoat& riding, float side) {
    const Boat& boat = riding.boat;
    const float kick = clamp01((boat.surgeTimer - 0.31F) / 0.33F);
    // Each seat has a height of its own, or wakes of two colours would flicker where they cross.
    const float afloat = 0.052F + 0.004F * static_cast<float>(riding.seat);
    const LocalFrame frame{riding.station.point(boat.lateral, afloat),
                           riding.frame.forward - stage.course.slope * worldUp, side * riding.frame.right};
    return {frame, side, boat.heading, 1.1F + 2.8F * riding.pace + 0.65F * kick, riding.effort, wakeColour(boat)};
}

/// A curl at the bow, the crest that it trails, and the churned water inside that crest.
void bowWave(Stage& stage, const WakeArm& arm) {
    const LocalFrame& frame = arm.frame;
    const float flutter = 0.07F * std::sin(13 * stage.time + arm.side);
    const glm::vec3 curl = frame.at(0.1F, 0.55F + (0.42F + flutter) * arm.effort, 0.05F * arm.effort);
    emitTriangle(stage, frame.at(1.72F, 0.06F, 0), curl, frame.at(0.2F, 0.38F, 0.01F), arm.colour);
    emitTriangle(stage, arm.along(0), arm.along(0.85F), frame.at(-0.9F, 0.42F, 0), arm.colour);

    const float beneath = -0.018F;
    const Rgb churned = blendColours(washBlue, stage.look.water, 0.5F);
    emitTriangle(stage, frame.at(-0.5F, 0.5F, beneath), arm.along(1.1F, beneath),
                 frame.at(-1.2F - 0.7F * arm.effort, 0, beneath), churned);
}

void spray(Stage& stage, const WakeArm& arm) {
    for (const float lag : {0.0F, 0.37F, 0.74F}) {
        const float phase = phaseOf(3.75F * stage.time + 0.26F * arm.side + lag);
        const float swell = swellOf(phase);
        const glm::vec3 at =
            arm.frame.at(1.25F - 1.69F * phase, 0.3F + (0.65F + 0.4F * lag) * phase, 0.42F * swell * arm.effort);
        ring(stage, {.at = at, .size = (0.038F + 0.11F * swell) * arm.effort, .tint = arm.colour});
    }
}

/// Where the arm runs into the bank, it climbs it and curls back.
void bankWash(Stage& stage, const WakeArm& arm) {
    const glm::vec3 end = arm.along(1);
    const RiverStation shore = stage.stationAt(-end.z);
    const float edge = shore.across(arm.side);
    const bool sameWater = !shore.river.nearDrop && std::abs(shore.river.waterHeight - arm.frame.origin.y) <= 0.65F;
    if (!sameWater || arm.side * (end.x - edge) < 0) {
        return;
    }
    const auto at = [&](float inland, float up, float upstream) {
        return shore.point(edge + arm.side * inland - shore.river.bendSlope * upstream, up, upstream);
    };
    const float surge = arm.effort * (0.3F + 0.06F * std::sin(11 * stage.time));
    emitTriangle(stage, at(-0.05F, 0.07F, -1.5F), at(0.1F, 0.12F + surge, -0.1F), at(-0.3F, 0.07F, 0.6F), arm.colour);
    emitTriangle(stage, at(-0.1F, 0.05F, -1), at(-0.9F, 0.05F, 1.3F), at(-0.1F, 0.05F, 0.8F), washBlue);
}

/// Most of the foam frays the arm's edge; every third fleck trails from the stern.
void foamTrail(Stage& stage, const WakeArm& arm) {
    for (int number = 0; number < 6; ++number) {
        const float phase = phaseOf(0.618F * static_cast<float>(number) + 1.52F * stage.time + 0.17F * arm.side);
        const bool astern = number % 3 == 0;
        const glm::vec3 spot =
            astern ? arm.frame.at(-1.3F - arm.length * phase, 0.1F + 0.3F * phase, 0) : arm.along(0.15F + phase);
        const RiverStation station = stage.stationAt(-spot.z);
        if (station.openWaterAt(spot.x)) {
            const float size = swellOf(phase) * arm.effort;
            const float width = astern ? 0.3F : 0.62F - 0.3F * phase;
            const float turn = (astern ? 0.05F : 0.45F) * arm.side - arm.heading;
            ring(stage, {.at = station.point(spot.x, 0.042F),
                         .size = {width * size, 0.045F, 0.85F * size},
                         .turn = turn,
                         .tint = arm.colour});
        }
    }
}

} // namespace

void emitWake(Stage& stage, const RidingBoat& riding) {
    if (riding.boat.distance > stage.distance + 23 || riding.boat.airborne() || riding.pace <= 0.008F) {
        return;
    }
    for (const float side : bothSides) {
        const WakeArm arm = armOf(stage, riding, side);
        bowWave(stage, arm);
        spray(stage, arm);
        bankWash(stage, arm);
        foamTrail(stage, arm);
    }
}

} // namespace kestrovane
