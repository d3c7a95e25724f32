/*
 * Sets a row of eight distant shapes beyond the view's boat: mountains, trees or mesas, by the
 * kind of river. The row is placed anew from the boat's distance in each call, so it keeps its
 * lead and is never reached. What tells one landmark from another is drawn from its number and the
 * course's seed, not from the distance. Each landmark then becomes two models, the lesser one
 * nearer to the boat.
 */
#include "scene/sections.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

constexpr int landmarkCount = 8;

/// One of the distant shapes, which every river draws as a big one with a lesser one in front.
struct Landmark {
    glm::vec3 foot;
    float turn;
    float height;
    float breadth; ///< From 0 to 1.

    glm::vec3 offset(float x, float y, float z) const { return foot + glm::vec3{x, y, z}; }
};

// The draws are taken in a fixed order, so a new one belongs at the end, or the later values
// change on every course. Numbers 0 to 7 stand 12 m apart about the row's middle, from 42 m left
// to 42 m right.
Landmark landmarkAt(const Stage& stage, float number, glm::vec3 rowMiddle) {
    Random random = drawsFor(number, stage.course.seed, 0xf32041fb);
    const float beyond = 63 + 5 * random.draw();
    const float turn = 0.94F * random.draw() - 0.47F;
    const float height = 14 + 11 * random.draw();
    const float breadth = random.draw();
    return {rowMiddle + glm::vec3{12 * (number - 3.5F), 0, -beyond}, turn, height, breadth};
}

// Shears the peak upward across the world's x: with a lean of 0.2, a point 10 m to the right of
// the foot rises by 2 m, and one as far to the left sinks by 2 m.
void leaningPeak(Stage& stage, const Placement& placement, float lean) {
    Pose pose = poseOf(placement);
    pose.x.y += lean * pose.x.x;
    pose.z.y += lean * pose.z.x;
    emitModel(stage, Mesh::peak, pose, placement.tint);
}

void mountains(Stage& stage, const Landmark& mark) {
    const float width = 24 + 15 * mark.breadth;
    // Peaks grow toward the ends of the row: a foot at x = 42 adds about 3.8 m.
    const float height = mark.height + 0.09F * std::abs(mark.foot.x);
    leaningPeak(stage, {.at = mark.foot, .size = {width, 1.88F * height, 8}, .turn = mark.turn, .tint = 0x35598a},
                mark.turn);
    leaningPeak(stage,
                {.at = mark.offset(3.9F, 0, 5.1F),
                 .size = {0.78F * width, 1.6F * height, 7},
                 .turn = mark.turn - 0.16F,
                 .tint = 0x285778},
                mark.turn);
}

void treeMasses(Stage& stage, const Landmark& mark) {
    // Downstream is negative z, so a positive offset brings the trees nearer. A landmark of height
    // 20 gets sizes of 21 and 14.8, both sunk 2 m below the foot.
    place(stage, Mesh::swampTree,
          {.at = mark.offset(0, -2, 12.5F), .size = {29, mark.height + 1, 14}, .turn = mark.turn, .tint = 0x3f878e});
    place(stage, Mesh::swampTree,
          {.at = mark.offset(4.3F, -2, 14),
           .size = {25, 0.69F * mark.height + 1, 14},
           .turn = mark.turn,
           .tint = 0x2c6368});
}

void mesas(Stage& stage, const Landmark& mark) {
    emitModelThreePart(
        stage,
        {.at = mark.offset(0, -0.28F, 0), .size = {25, mark.height + 0.9F, 9}, .turn = mark.turn, .tint = 0x932d43});
    // For a height of 20 this one is 13.8 tall against 20.9 behind it.
    emitModelThreePart(stage, {.at = mark.offset(3.9F, -0.56F, 1.7F),
                               .size = {9, 0.69F * mark.height, 6.8F},
                               .turn = mark.turn,
                               .tint = 0xa13e43});
}

} // namespace

void emitBackdrop(Stage& stage) {
    const CourseSample river = stage.stationAt(stage.distance).river;
    // The row sways by up to 4 m as the boat travels and takes up 23% of the river's sideways
    // shift. It also rises with the boat's height above the water.
    const glm::vec3 rowMiddle{4 * std::sin(0.015F * stage.distance) + 0.23F * river.centre,
                              river.waterHeight + stage.race.boats[stage.viewBoat].height - 11.5F, -stage.distance};
    for (int number = 0; number < landmarkCount; ++number) {
        const Landmark mark = landmarkAt(stage, static_cast<float>(number), rowMiddle);
        switch (stage.course.riverKind) {
        case RiverKind::alpine: mountains(stage, mark); break;
        case RiverKind::swamp: treeMasses(stage, mark); break;
        case RiverKind::canyon: mesas(stage, mark); break;
        }
    }
}

} // namespace kestrovane
