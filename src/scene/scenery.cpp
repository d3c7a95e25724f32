/*
 * Places the props on both banks, row by row away from the boat. Each row and bank yields a
 * distance, which spotAt turns into a BankSpot with its own draws. dress then hands the spot to
 * the dresser for the river's kind and, close to the boat, adds the waterline. No state is kept
 * between calls, so a prop stays the same from frame to frame only because its distance does.
 */
#include "scene/bank_spot.h"
#include "scene/river.h"
#include "scene/sections.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

// The first row begins 4 to 8 m behind the boat, so the last lies 56 to 60 m ahead: at 100 m the
// rows run from 96 to 160 m.
constexpr int rowCount = 17;
constexpr float rowSpacing = 4;

struct Riverside {
    float side;
    float stagger; ///< Keeps the props of the two banks from facing each other in pairs.
    std::uint32_t salt;
};
constexpr Riverside riversides[] = {{-1, 0, 0x06e730e0}, {1, 1.41F, 0xf1a4440d}};

BankSpot spotAt(const Stage& stage, const Riverside& bank, float distance) {
    // The key is the exact bits of the distance, so the slightest change in how it is computed
    // would redress the whole bank.
    Random random = drawsFor(distance, stage.course.seed, bank.salt);
    const float choice = random.draw();
    const float turn = twoPi * random.draw();
    const float setBack = 7 + 5 * random.draw();
    const float height = 8 + 9 * random.draw();
    const float variety = random.draw();
    // The generator is stored after five draws, and later sizes go on from there. The roll is no
    // draw but a wave about 60 m long, so neighbouring rows differ gently.
    return {.station = stage.stationAt(distance),
            .side = bank.side,
            .ground = bankHeight(stage.course.riverKind),
            .roll = std::sin(2.3F * bank.side + 0.105F * distance),
            .distant = distance - stage.distance > 34,
            .choice = choice,
            .turn = turn,
            .setBack = setBack,
            .height = height,
            .variety = variety,
            .random = random};
}

void shoreStones(Stage& stage, const BankSpot& spot, float size) {
    const RiverLook& look = stage.look;
    emitModelTwoPartSmall(stage, {.at = spot.atWater(0.45F, -0.09F, -0.94F),
                                  .size = {size, 1.85F * size, 1.51F * size},
                                  .turn = spot.turn,
                                  .tint = blendColours(look.rock, look.bankEdge, 0.22F)});
    emitModelTwoPart(
        stage,
        {.at = spot.atWater(0, 0.07F, 0.28F), .size = {0.78F, 0.67F, 1.05F}, .turn = spot.turn + 1, .tint = look.rock});
}

void dressWaterline(Stage& stage, BankSpot& spot) {
    const bool barren = stage.course.riverKind == RiverKind::canyon;
    // Drawn outside the condition, so that the tuft's size does not depend on whether stones are
    // laid.
    const float stoneSize = spot.drawSize(1.14F, 1.51F);
    if (barren || spot.choice > 0.44F) {
        shoreStones(stage, spot, stoneSize);
    }
    const float tuftSize = spot.drawSize(0.58F, 0.77F);
    place(stage, Mesh::tuft,
          {.at = spot.atWater(0.28F, 0.06F, 1.18F), .size = tuftSize, .turn = spot.turn, .tint = 0xc8ee48});
    if (!barren) {
        place(stage, Mesh::bush,
              {.at = spot.outward(1.69F, 0.22F, 0.63F), .size = 0.72F, .turn = spot.turn, .tint = 0xd9ff69});
        place(stage, Mesh::pebble,
              {.at = spot.outward(2.1F, 0.19F, 1.44F), .size = 1.83F, .turn = spot.turn, .tint = 0xe8de56});
    }
}

// The spot is a copy, which the dresser and then dressWaterline go on drawing from in turn.
void dress(Stage& stage, BankSpot spot) {
    switch (stage.course.riverKind) {
    case RiverKind::alpine: dressAlpineSpot(stage, spot); break;
    case RiverKind::swamp: dressSwampSpot(stage, spot); break;
    case RiverKind::canyon: dressCanyonSpot(stage, spot); break;
    }
    if (spot.station.distance - stage.distance <= 29 && !spot.station.river.nearDrop) {
        dressWaterline(stage, spot);
    }
}

} // namespace

void emitScenery(Stage& stage) {
    // Snapping to multiples of 4 m keeps the distances fixed while the boat moves. At 101.5 m this
    // gives 96.
    const float first = rowSpacing * std::floor((stage.distance - 4) / rowSpacing);
    // The count is tested once per row, so a row that has begun is dressed on both banks.
    for (int row = 0; row < rowCount && stage.scene.count < sceneryCutOff; ++row) {
        for (const Riverside& bank : riversides) {
            const float distance = first + rowSpacing * static_cast<float>(row) + bank.stagger;
            if (distance >= stage.distance - 1.25F) {
                dress(stage, spotAt(stage, bank, distance));
            }
        }
    }
}

} // namespace kestrovane
