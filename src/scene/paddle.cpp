#include "game/teeth.h"
#include "scene/boats.h"
#include "scene/shapes.h"

namespace kestrovane {
namespace {

float liftOverBank(const Stage& stage, glm::vec3 tip) {
    const CrossSection river = crossSectionAt(stage.course, -tip.z);
    return clamp01((std::abs(tip.x - river.centre) - river.halfWidth + 0.67F) * 1.7F);
}

float liftOverTooth(const Stage& stage, const Obstacle& tooth, glm::vec3 tip) {
    const float along = (tooth.distance + tip.z) / (tooth.kind == ObstacleKind::fixed ? tooth.size + 0.46F : 1.28F);
    const float across = (toothLateral(tooth, stage.race.raceClock) - tip.x) / (tooth.size + 0.45F);
    return clamp01(2.34F - along * along - across * across);
}

/// How far, from 0 to 1, the blade must be raised so as not to dig into a bank or a tooth.
float liftAt(const Stage& stage, const Boat& boat, glm::vec3 tip) {
    float lift = liftOverBank(stage, tip);
    for (const Obstacle& tooth : stage.course.teeth()) {
        if (std::abs(tooth.distance - boat.distance) <= 4) {
            lift = std::max(lift, liftOverTooth(stage, tooth, tip));
        }
    }
    return lift;
}

} // namespace

void emitPaddle(Stage& stage, const RidingBoat& riding, glm::vec3 seat, glm::vec3 up) {
    const LocalFrame& frame = riding.frame;
    const float beat = 1.4F * static_cast<float>(riding.seat) + 7.4F * stage.time;
    const float side = clamp(3.2F * std::cos(beat / 2), -1, 1);
    const float crossing = 1 - std::abs(side);
    const float reach = 0.99F * crossing + 0.77F * std::sin(beat) * riding.effort;
    const float lift = liftAt(stage, riding.boat, frame.at(reach, 1.1F * side, 0));
    const float height = 1.12F * std::max(lift, crossing) - 0.19F * std::cos(beat) * riding.effort + 0.095F;

    const glm::vec3 grip = seat + 0.78F * up - 0.27F * side * frame.right;
    const glm::vec3 tip = frame.at(reach, (1.1F - 0.45F * lift) * side, height);
    const glm::vec3 throat = glm::mix(grip, tip, 0.71F);
    const glm::vec3 stripe = glm::mix(throat, tip, 0.42F);
    // Each piece stops where the thicker one begins: three ends in one plane at the tip would flicker.
    emitBeam(stage, grip, throat, 0.049F, 0xfde8ab);
    emitBeam(stage, throat, stripe, 0.094F, seatColours[riding.seat]);
    emitBeam(stage, stripe, tip, 0.101F, lightTrim);
}

} // namespace kestrovane
