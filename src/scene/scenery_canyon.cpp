/*
 * Dresses one spot of a canyon bank. Walls rise at every spot, while the slab and the smaller
 * props are kept for spots that are not distant. Of all these only the cactus takes a draw, so it
 * alone shifts the sizes that the caller draws afterwards.
 */
#include "scene/bank_spot.h"
#include "scene/shapes.h"

namespace kestrovane {
namespace {

void gorgeWall(Stage& stage, const BankSpot& spot) {
    // The roll adds between 3 and 11 to the height, so the skyline rises and falls along the
    // river: height 10 with roll 0.5 gives 19.
    emitModelThreePart(stage, {.at = spot.outward(spot.setBack + 2.5F, -0.1F),
                               .size = {17, spot.height + 7 + 4 * spot.roll, 17},
                               .turn = spot.turn,
                               .tint = blendColours(0x9a474b, 0xeb8958, 0.79F * spot.choice)});
    emitModelThreePart(stage, {.at = spot.outward(6.5F, 0.31F, -1.7F),
                               .size = {8, 0.75F * spot.height, 11},
                               .turn = spot.turn + 0.64F,
                               .tint = 0xc86344});
}

void rockPile(Stage& stage, const BankSpot& spot) {
    emitModelThreePart(stage, {.at = spot.outward(3.64F, 0.3F),
                               .size = {4.5F, 0.29F * spot.height, 4.5F},
                               .turn = spot.turn,
                               .tint = 0xff9550});
    place(stage, Mesh::pebble,
          {.at = spot.outward(1.67F, 0.07F, 1), .size = 1.2F, .turn = spot.turn, .tint = 0xf5cf88});
}

void cactus(Stage& stage, BankSpot& spot) {
    const float height = spot.drawSize(3.9F, 2.4F);
    place(stage, Mesh::reeds, {.at = spot.outward(1.98F, 0.26F), .size = height, .turn = spot.turn, .tint = 0xefdd54});
    place(stage, Mesh::cactusFlower,
          {.at = spot.outward(0.38F, -0.42F), .size = 0.57F, .turn = spot.turn, .tint = 0xffd272});
}

} // namespace

void dressCanyonSpot(Stage& stage, BankSpot& spot) {
    gorgeWall(stage, spot);
    if (spot.distant) {
        return;
    }
    // As the roll stays within -1 and 1, the height runs from 4 to 26 and never turns negative.
    place(stage, Mesh::slab,
          {.at = spot.outward(4.5F, 0.38F), .size = {5.8F, 15 + 11 * spot.roll, 8}, .tint = 0xffb388});
    if (spot.choice < 0.64F) {
        rockPile(stage, spot);
    } else {
        cactus(stage, spot);
    }
}

} // namespace kestrovane
