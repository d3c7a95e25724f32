#include "scene/sections.h"
#include "scene/shapes.h"

namespace kestrovane {
namespace {

// A gem leans back, so that it faces a camera that is above as well as behind the boat.
constexpr glm::vec3 faceUp{0, 0.85F, -0.53F};
constexpr glm::vec3 faceOut{0, 0.53F, 0.85F};

/// One stroke of the left half of a mark, in metres across and up the gem's face.
struct MarkStroke {
    Point from;
    Point to;
    float halfThickness = 0.064F;
};

constexpr MarkStroke boostMark[] = {{{-0.28F, 0}, {0, 0.26F}, 0.068F}, {{-0.25F, -0.22F}, {0, 0.012F}}};
constexpr MarkStroke shieldMark[] = {
    {{0, 0.23F}, {-0.196F, 0.15F}}, {{-0.196F, 0.15F}, {-0.196F, -0.06F}, 0.065F}, {{-0.196F, -0.06F}, {0, -0.29F}}};
constexpr MarkStroke pulseMark[] = {{{-0.36F, 0}, {-0.17F, 0.17F}}, {{-0.36F, 0}, {-0.17F, -0.17F}}};
constexpr std::span<const MarkStroke> marksByItem[] = {{}, boostMark, shieldMark, pulseMark};

/// A square that stands on a corner. `reach` runs from its middle to a corner.
void diamond(Stage& stage, glm::vec3 centre, float reach, float thickness, Rgb tint) {
    centredBox(stage, {reach * (faceUp + worldRight), reach * (faceUp - worldRight), thickness * faceOut, centre},
               tint);
}

void mark(Stage& stage, glm::vec3 centre, ItemKind item) {
    for (const MarkStroke& stroke : marksByItem[indexOf(item)]) {
        for (const float mirror : bothSides) {
            const auto onFace = [&](Point point) { return centre + mirror * point.x * worldRight + point.y * faceUp; };
            emitBeam(stage, onFace(stroke.from), onFace(stroke.to), stroke.halfThickness, white);
        }
    }
    if (item == ItemKind::pulse) {
        ring(stage, {.at = centre - 0.115F * worldUp, .size = 0.23F});
    }
}

void hoveringGem(Stage& stage, const Pickup& gem) {
    const RiverStation station = stage.stationAt(gem.distance);
    const Rgb colour = itemColours[indexOf(gem.kind)];
    ring(stage, {.at = station.point(gem.lateral, 0.03F), .size = {1.38F, 0.045F, 1.27F}, .tint = colour});
    ring(stage, {.at = station.point(gem.lateral, 0.068F), .size = {0.98F, 0.038F, 0.93F}, .tint = darkTrim});

    const glm::vec3 centre = station.point(gem.lateral, 1.21F + 0.114F * std::sin(3.25F * stage.time + gem.lateral));
    diamond(stage, centre, 0.859712F, 0.37F, colour);
    diamond(stage, centre + 0.17F * faceOut, 0.663166F, 0.1F, darkTrim);
    mark(stage, centre + 0.27F * faceOut, gem.kind);
}

} // namespace

void emitGems(Stage& stage) {
    for (const Pickup& gem : stage.course.gems()) {
        if (stage.inWindow(gem.distance, 4, 42) && gem.respawnTimer <= 0) {
            hoveringGem(stage, gem);
        }
    }
}

} // namespace kestrovane
