#include "scene/gator.h"

#include "game/teeth.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

constexpr Rgb hide = 0x489627;
constexpr Rgb darkHide = 0x206332;
constexpr Rgb lightHide = 0x95ca35;
constexpr Rgb belly = 0xd4e56d;

/// A box of the animal, in metres ahead, aside and up.
struct Part {
    glm::vec3 at; ///< Its middle.
    glm::vec3 size;
    Rgb tint;
};

/// The frame, and the part with it, is tipped nose up by `angle` about the frame's origin.
void emitLocalPart(Stage& stage, const LocalFrame& frame, const Part& part, float angle = 0) {
    const glm::vec3 forward = std::cos(angle) * frame.forward + std::sin(angle) * worldUp;
    const glm::vec3 up = glm::cross(frame.right, forward);
    const glm::vec3 middle = frame.origin + part.at.x * forward + part.at.y * frame.right + part.at.z * up;
    centredBox(stage, {part.size.x * forward, part.size.z * up, part.size.y * frame.right, middle}, part.tint);
}

/// A rounded mass that lies along the frame, its underside `up` above the frame's origin.
void bulge(Stage& stage, const LocalFrame& frame, float up, glm::vec3 size, Rgb tint) {
    place(stage, Mesh::ring, {size.x * frame.forward, size.z * worldUp, size.y * frame.right, frame.at(0, 0, up)},
          tintOf(tint));
}

LocalFrame moved(const LocalFrame& frame, float ahead, float aside, float up) {
    return {frame.at(ahead, aside, up), frame.forward, frame.right};
}

/// A cube on its edge, half sunk into the back.
void scute(Stage& stage, const LocalFrame& frame, float size) {
    emitLocalPart(stage, frame, {{}, {size, 0.45F * size, size}, darkHide}, pi / 4);
}

void trunk(Stage& stage, const LocalFrame& body) {
    bulge(stage, body, -0.42F, {1.84F, 1.05F, 0.89F}, lightHide);
    bulge(stage, body, -0.2F, {2.3F, 1.36F, 0.44F}, belly);
}

/// It reaches well past its joints, so that its rounded ends lie inside its neighbours.
void segment(Stage& stage, const LocalFrame& joint, float taper, Rgb tint) {
    const float back = 0.14F + 0.48F * taper;
    bulge(stage, moved(joint, -0.35F, 0, 0), -0.25F, {1.31F, 1.26F * taper, back + 0.25F}, tint);
    for (const float ahead : {-0.2F, -0.5F}) {
        scute(stage, moved(joint, ahead, 0, back - 0.09F + 0.1F * ahead), 0.2F + 0.08F * taper);
    }
}

/// From the shoulders to the tip of the tail, each segment hinged on the one before.
void spine(Stage& stage, const LocalFrame& body, float heading, float beat) {
    glm::vec3 hinge = body.at(0.1F, 0, 0);
    for (const float number : {0.0F, 1.0F, 2.0F, 3.0F}) {
        const LocalFrame joint = frameAt(hinge, heading + 0.2F * number * std::sin(beat - 0.72F * number));
        segment(stage, joint, 1 - number / 4, blendColours(hide, darkHide, number / 3));
        hinge = joint.at(-0.72F, 0, 0);
    }
}

void leg(Stage& stage, const LocalFrame& body, float ahead, float side, float stride) {
    const glm::vec3 elbow = body.at(ahead - 0.25F + 0.5F * stride, 0.88F * side, 0.14F);
    const LocalFrame foot = moved(body, ahead + 0.15F + stride, side, 0.03F);
    emitBeam(stage, body.at(ahead, 0.35F * side, 0.22F), elbow, 0.12F, hide);
    emitBeam(stage, elbow, foot.origin, 0.09F, hide);
    bulge(stage, foot, -0.06F, {0.5F, 0.38F, 0.2F}, lightHide);
}

void lowerJaw(Stage& stage, const LocalFrame& hinge) {
    emitLocalPart(stage, hinge, {{0.62F, 0, -0.1F}, {1.3F, 0.6F, 0.18F}, belly});
    emitLocalPart(stage, hinge, {{0.6F, 0, -0.02F}, {1.16F, 0.48F, 0.05F}, 0xc14553});
}

/// With its brows, eyes, pupils, nostrils and fangs. `gape` runs from 0, shut, to 1.
void upperJaw(Stage& stage, const LocalFrame& hinge, float gape) {
    const auto part = [&](const Part& shape) { emitLocalPart(stage, hinge, shape, 0.8F * gape); };
    part({{0.36F, 0, 0.129F}, {0.77F, 0.72F, 0.258F}, hide});
    part({{1.03F, 0, 0.108F}, {0.57F, 0.565F, 0.215F}, lightHide});
    for (const float side : bothSides) {
        part({{0.2F, 0.21F * side, 0.36F}, {0.3F, 0.22F, 0.24F}, hide});
        part({{0.23F, 0.24F * side, 0.35F}, {0.27F, 0.2F, 0.16F}, 0xffde3c});
        part({{0.27F, 0.26F * side, 0.35F}, {0.07F, 0.19F, 0.14F}, 0x111420});
        part({{1.2F, 0.14F * side, 0.23F}, {0.13F, 0.12F, 0.09F}, darkHide});
        if (gape > 0.06F) {
            for (const float ahead : {0.52F, 0.76F, 1.0F, 1.24F}) {
                part({{ahead, 0.225F * side, -0.07F}, {0.0917F, 0.0917F, 0.185F}, 0xfff8da});
            }
        }
    }
}

/// The warning that it is about to lunge: jets that leap from the water along its flanks.
void thrashedWater(Stage& stage, const LocalFrame& body, float clock) {
    for (const float side : bothSides) {
        for (const float lag : {0.0F, 0.33F, 0.67F}) {
            const float phase = phaseOf(2.4F * clock + lag);
            const float swell = swellOf(phase);
            const LocalFrame jet = moved(body, 1.3F - 4.4F * lag, side * (0.7F + 0.5F * phase), -0.1F);
            emitBeam(stage, jet.origin, jet.at(-0.95F * swell, 0.5F * side * swell, 0.2F * swell), 0.065F, whiteWater);
            bulge(stage, jet, 0.05F, swell * glm::vec3{0.8F, 0.45F, 0.2F}, whiteWater);
            ring(stage, {.at = jet.at(-0.7F * phase, 0.7F * side * phase, 0.75F * swell), .size = 0.2F * swell});
        }
    }
}

} // namespace

void emitGator(Stage& stage, const Obstacle& tooth, glm::vec3 onWater) {
    const float clock = stage.race.raceClock;
    const float cycle = toothCycleTime(tooth, clock);
    const float paddling = std::sin(4.05F * clock + tooth.phase);
    const float heading = std::copysign(pi / 2, tooth.sway) + 0.06F * paddling;
    const LocalFrame body = frameAt(onWater, heading);

    trunk(stage, moved(body, -0.25F, 0, 0));
    spine(stage, body, heading, clock + tooth.phase);
    for (const float side : bothSides) {
        leg(stage, body, 0.25F, side, 0.16F * side * paddling);
        leg(stage, body, -0.85F, side, -0.16F * side * paddling);
    }
    const LocalFrame hinge = moved(body, 0.55F, 0, 0.2F);
    lowerJaw(stage, hinge);
    upperJaw(stage, hinge, clamp01((cycle - 0.64F) / 1.23F) * clamp01((2.14F - cycle) / 0.16F));
    if (cycle > 0.31F && cycle < 2.18F) {
        thrashedWater(stage, body, clock);
    }
}

} // namespace kestrovane
