/*
 * Adds the rough water of a row: a tinted sheet and chevrons along the fast line, and heaving
 * boils to either side of it. emitCurrent calls emitRapids before it draws its own crests and
 * lends it the generator, so the draws taken here decide which ones the crests receive. A boil
 * passes through three steps: nextBoil draws it, pressedByHull may sink it, and heave lays its
 * rings.
 */
#include "scene/river.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

/// Stands in for the facets' own tint of the fast line where they have faded out.
void fastLineSheet(Stage& stage, const RiverRow& row) {
    // Takes over as the facets fade: with facets at 0.25 and rapids at 0.8 the share is 0.88 *
    // 0.75 * 0.8 = 0.528.
    const float strength = 0.88F * (1 - row.facets) * row.middle.river.rapids;
    slab(stage, {.from = row.start.point(row.start.river.lineX, 0.018F),
                 .to = row.end.point(row.end.river.lineX, 0.018F),
                 .width = 3.45F,
                 .thickness = 0.15F,
                 .tint = blendColours(row.colour, 0x52e1eb, strength)});
}

void chevronArm(Stage& stage, const RiverRow& row, float side) {
    // The arm's length swings between 0.973 and 1.127 m. Subtracting the distance makes the pulse
    // travel downstream from row to row.
    const float reach = side * (1.05F + 0.077F * std::sin(5 * stage.time - 0.63F * row.middle.distance));
    const glm::vec3 onLine = row.middle.point(row.middle.river.lineX, 0);
    const auto at = [&](float x, float y, float z) { return onLine + glm::vec3{x, y, z}; };
    // Two triangles make one slanted band 0.27 m deep, its inner end further downstream, so the
    // two arms together point the way the river runs. The third is a paler sliver, set lower and
    // behind.
    emitTriangle(stage, at(0, 0.135F, -0.58F), at(reach, 0.148F, 0.16F), at(reach, 0.148F, 0.43F), 0xfff8a0);
    emitTriangle(stage, at(0, 0.135F, -0.58F), at(0, 0.135F, -0.31F), at(reach, 0.148F, 0.43F), 0xfff8a0);
    emitTriangle(stage, at(0, 0.078F, 0.09F), at(reach, 0.084F, 0.78F), at(0, 0.078F, 0.36F), 0xd9fffb);
}

/// A mound of water that heaves beside the fast line.
struct Boil {
    glm::vec3 centre;
    float side;
    float beat; ///< Radians.
    float turn;
    float width;
    float depth;

    glm::vec3 at(float outward, float up, float downstream) const {
        // `side` mirrors the offset, so that positive `outward` leads away from the fast line on
        // both sides; downstream is -z.
        return centre + glm::vec3{side * outward, up, -downstream};
    }
};

// Takes six draws, in this order; adding or reordering one changes the look of all that follows in
// the row.
Boil nextBoil(Random& random, const RiverRow& row, float side, float time) {
    const float offLine = 1.67F + 1.68F * random.draw();
    const float upstream = 1.48F * random.draw() - 0.74F;
    const float beat = twoPi * random.draw() + 4.9F * time;
    const float turn = -side * (0.83F * random.draw() + 0.08F);
    const float width = 1.87F + 2.09F * random.draw();
    const float depth = 0.86F + 1.18F * random.draw();
    // A wide boil is pushed out to keep the fast line clear: at a width of 3 m it must lie 2.6 m
    // off, so a drawn 2 m is raised to that and its inner edge stays 1.1 m away.
    const float x = row.middle.river.lineX + side * std::max(1.16F + 0.48F * width, offLine);
    return {row.middle.point(x, 0, upstream), side, beat, turn, width, depth};
}

/// Seen from inside a boat, a boil would rise through its floor; so there the hull presses it under.
Boil pressedByHull(const Stage& stage, Boil boil) {
    const Boat& boat = stage.race.boats[stage.viewBoat];
    if (stage.mode == CameraMode::inBoat) {
        const float across = (boil.centre.x - boat.lateral) / (boil.width / 2 + 0.4F);
        // World z is minus the distance, hence the sum.
        const float along = (boil.centre.z + boat.distance) / 1.9F;
        // The full 0.45 m dip holds while the squares add up to 1 or less, then fades to none at
        // 2. Straight ahead that means full up to 1.9 m and gone by about 2.7 m.
        boil.centre.y -= 0.45F * clamp01(2 - across * across - along * along);
    }
    return boil;
}

void heave(Stage& stage, const Boil& boil, float rapids) {
    const RiverLook& look = stage.look;
    const float lift = std::sin(boil.beat);
    const float height = (0.19F + 0.073F * lift) * rapids;
    const Rgb mound = blendColours(look.water, look.lightWater, 0.26F * rapids);
    const Rgb cap = blendColours(look.lightWater, 0xfaffff, 0.5F + 0.35F * lift);
    // The base is sunk by as much as the size gains, so the top comes out at `height`. The cap's
    // top is 0.06 m higher and shows above the mound.
    ring(stage, {.at = boil.at(0, -0.31F, 0),
                 .size = {boil.width, height + 0.31F, boil.depth},
                 .turn = boil.turn,
                 .tint = mound});
    ring(stage, {.at = boil.at(0, -0.15F, -0.025F),
                 .size = {0.69F * boil.width, height + 0.21F, 0.66F},
                 .turn = boil.turn,
                 .tint = cap});

    // Dividing by 4.6 rather than a full turn lets the foam and bubble drift out of step with the
    // heaving.
    const float phase = phaseOf(boil.beat / 4.6F);
    const float swell = swellOf(phase);
    const glm::vec3 foam = boil.at((phase - 0.57F) * 0.62F * boil.width, swell * height - 0.048F, 0.67F * phase);
    const glm::vec3 bubble = boil.at(-0.42F * phase - 0.1F, 0.035F + (1.71F * height - 0.085F) * swell, 0.83F * phase);
    ring(stage, {.at = foam, .size = {0.83F + 0.41F * swell, 0.065F + 0.19F * swell, 0.59F}, .turn = boil.turn});
    ring(stage, {.at = bubble, .size = 0.17F * swell});
}

} // namespace

void emitRapids(Stage& stage, const RiverRow& row, Random& random) {
    const float rapids = row.middle.river.rapids;
    if (row.facets < 1) {
        fastLineSheet(stage, row);
    }
    // A whole row is 3 m long; one cut short by a waterfall may be too small to hold a chevron.
    if (row.length() > 2.25F && rapids > markedRapids && row.even()) {
        for (const float side : bothSides) {
            chevronArm(stage, row, side);
        }
    }
    if (row.middle.distance < stage.distance + 32) {
        for (const float side : bothSides) {
            heave(stage, pressedByHull(stage, nextBoil(random, row, side, stage.time)), rapids);
        }
    }
}

} // namespace kestrovane
