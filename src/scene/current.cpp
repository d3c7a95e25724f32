/*
 * Strews a row of river with small triangles of light and shade that slide from its start to its
 * end. emitCurrent seeds one generator from the row's start and the course's seed, so a row
 * repeats its draws from frame to frame while time moves the crests along. In rougher water
 * emitRapids draws from that generator first; nextCrest then carries on from there, and runCrest
 * lays the triangle.
 */
#include "scene/river.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

/// A sliver of light or shade that grows and dies away as it runs the length of its row.
struct Crest {
    glm::vec3 centre;
    // Metres sideways from the fast line, measured at the crest's present place along the row.
    float offLine;
    float swell;
    float width;
    float slant;
};

Crest nextCrest(Random& random, const RiverRow& row, float time) {
    const CourseSample& river = row.middle.river;
    const float phase = phaseOf(random.draw() + (0.52F + 0.66F * river.rapids) * time);
    // For draws from 0 to 1 this stops 0.25 m short of the banks: with a half width of 5.25, a
    // draw of 0.9 gives 0.8 * 5 = 4 m.
    const float offCentre = (2 * random.draw() - 1) * (river.halfWidth - 0.25F);
    const float swell = swellOf(phase);
    const float width = (0.67F + 1.41F * random.draw()) * swell;
    const float slant = 0.4F * river.bendSlope + 0.52F * random.draw() - 0.26F;
    const glm::vec3 centre = glm::mix(row.start.point(row.start.river.centre + offCentre, 0),
                                      row.end.point(row.end.river.centre + offCentre, 0), phase);
    return {centre, std::abs(centre.x - blend(row.start.river.lineX, row.end.river.lineX, phase)), swell, width, slant};
}

// The blend share scales with `swell`, so a crest melts into the row's own colour as it dies away.
Rgb crestColour(const RiverLook& look, const RiverRow& row, int number, float swell) {
    const float glint = (0.65F + 0.29F * row.middle.river.rapids) * swell;
    switch (number % 3) {
    case 0: return blendColours(row.colour, whiteWater, glint);
    case 1: return blendColours(row.colour, look.deepWater, 0.47F * swell);
    default: return blendColours(row.colour, look.lightWater, glint);
    }
}

void runCrest(Stage& stage, const RiverRow& row, const Crest& crest, int number) {
    const float rapids = row.middle.river.rapids;
    const float drift = crest.width * crest.slant;
    const auto at = [&](float x, float y, float z) { return crest.centre + glm::vec3{x, y, z}; };
    // The tip lies upstream, towards +z; `drift` skews the broad edge, one end forward and the
    // other back.
    emitTriangle(stage, at(-crest.width / 2, 0.045F, -drift), at(crest.width / 2, 0.045F, drift),
                 at(0, 0.048F, (0.14F + 0.11F * rapids) * crest.swell),
                 crestColour(stage.look, row, number, crest.swell));
    if (number == 0 && rapids > 0.45F) {
        ring(stage, {.at = at(-0.2F, -0.067F, 0.28F),
                     .size = {1.34F * crest.width, 0.24F * crest.width, 0.38F},
                     .turn = crest.slant,
                     .tint = 0xcaffff});
    }
}

int crestCount(const Stage& stage, const RiverRow& row) {
    // Crests are drawn in order, so the two that remain far off are the first two of the nearer
    // set.
    if (row.middle.distance > stage.distance + 23) {
        return 2;
    }
    return row.middle.river.rapids > 0.12F ? 8 : 7;
}

} // namespace

void emitCurrent(Stage& stage, const RiverRow& row) {
    const float rapids = row.middle.river.rapids;
    Random random = drawsFor(row.start.distance, stage.course.seed, 0x95b15fe1);
    if (rapids > 0.05F) {
        emitRapids(stage, row, random);
    }
    const int crests = crestCount(stage, row);
    for (int number = 0; number < crests; ++number) {
        // Drawn before the test, so that a skipped crest still uses up its four draws and the
        // later ones keep theirs.
        const Crest crest = nextCrest(random, row, stage.time);
        if (rapids <= markedRapids || crest.offLine >= 1.38F) {
            runCrest(stage, row, crest, number);
        }
    }
}

} // namespace kestrovane
