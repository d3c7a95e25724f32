#include "scene/boats.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

/// One arm of the V that a boat draws on the water.
struct WakeArm {
    LocalFrame frame; ///< On the water, sloping with it; its right points away from the hull.
    float side;
    float heading;
    float length; ///< Behind the middle of the boat.
    float effort;
    Rgb colour;

    /// The arm's outer edge, from the hull's shoulder at 0 to its end at 1.
    glm::vec3 along(float share, float up) const {
        return frame.at(blend(0.3F, -length, share), 0.5F + 0.3F * effort + 0.2F * length * share, up);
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
    const LocalFrame frame{riding.station.point(boat.lateral, 0), riding.frame.forward - stage.course.slope * worldUp,
                           side * riding.frame.right};
    return {frame, side, boat.heading, 1.1F + 2.8F * riding.pace + 0.65F * kick, riding.effort, wakeColour(boat)};
}

void bowWave(Stage& stage, const WakeArm& arm) {
    constexpr float up = 0.06F;
    const glm::vec3 shoulder = arm.along(0, up);
    const glm::vec3 flank = arm.frame.at(-0.25F, 0.48F, up);
    triangle(stage, arm.frame.at(1.6F, 0.06F, up), shoulder, flank, arm.colour);
    triangle(stage, shoulder, arm.along(1, up), flank, arm.colour);
}

void spray(Stage& stage, const WakeArm& arm) {
    for (const float lag : {0.F, 0.37F, 0.74F}) {
        const float phase = phaseOf(3.75F * stage.time + 0.26F * arm.side + lag);
        const float swell = swellOf(phase);
        const glm::vec3 at = arm.frame.at(1.25F - 1.69F * phase, 0.3F + (0.65F + 0.4F * lag) * phase,
                                          0.05F + 0.42F * swell * arm.effort);
        ring(stage, {.at = at, .size = (0.038F + 0.11F * swell) * arm.effort, .tint = arm.colour});
    }
}

/// Where the arm runs into the bank, it climbs it and curls back.
void bankWash(Stage& stage, const WakeArm& arm) {
    const glm::vec3 end = arm.along(1, 0);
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
    triangle(stage, at(-0.05F, 0.07F, -1.5F), at(0.1F, 0.12F + surge, -0.1F), at(-0.3F, 0.07F, 0.6F), arm.colour);
    triangle(stage, at(-0.1F, 0.05F, -1), at(-0.9F, 0.05F, 1.3F), at(-0.1F, 0.05F, 0.8F), 0x35bddb);
}

void foamTrail(Stage& stage, const WakeArm& arm) {
    for (int number = 0; number < 6; ++number) {
        const float scatter = 0.618F * static_cast<float>(number);
        const float phase = phaseOf(scatter + 1.52F * stage.time + 0.17F * arm.side);
        const float size = swellOf(phase) * arm.effort;
        const glm::vec3 astern = arm.frame.at(-1.2F - arm.length * phase, 0.1F, 0);
        const glm::vec3 spot = glm::mix(astern, arm.along(phase, 0), phaseOf(2.3F * scatter));
        const RiverStation station = stage.stationAt(-spot.z);
        if (station.openWaterAt(spot.x)) {
            ring(stage, {.at = station.point(spot.x, 0.01F),
                         .size = {0.26F * size, 0.09F, 0.62F * size},
                         .turn = 0.2F * arm.side - arm.heading,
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
