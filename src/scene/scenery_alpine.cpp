/*
 * Dresses one spot of an alpine bank, from the far rocks to the props by the water. The single
 * number spot.choice decides most of it, so the props come in fixed combinations rather than
 * independently. Distant spots get a plain conifer in place of the whole foreground. Sizes come
 * from the spot's draws, so adding or moving a drawSize call changes the ones after it.
 */
#include "scene/bank_spot.h"
#include "scene/shapes.h"

namespace kestrovane {
namespace {

void rockFormation(Stage& stage, const BankSpot& spot) {
    // One shift both moves the rock and changes its height. With a roll of 0.5 it is 1.5: the rock
    // grows by 1.5 on either bank, but moves inland on the right and towards the river on the
    // left.
    const float shift = 3 * spot.roll;
    // Any nearer, and it would hang in the air over water that the boats can reach.
    const float inland = std::max(spot.setBack + spot.side * shift, 8.0F);
    emitModelThreePart(stage, {.at = spot.outward(inland, 0.2F),
                               .size = {14, spot.height + shift, 13},
                               .turn = spot.turn,
                               .tint = blendColours(0x435476, 0xa1c4db, 0.1F + 0.45F * spot.variety)});
}

void iceBlock(Stage& stage, const BankSpot& spot) {
    // Choices low enough for ice also bring a rock formation, which this stands behind and
    // overtops.
    emitModelThreePart(stage, {.at = spot.outward(spot.setBack + 11, 0.5F, 0.6F),
                               .size = {18, spot.height + 14, 17},
                               .turn = 2 * spot.turn,
                               .tint = 0x97b3c9});
}

void conifer(Stage& stage, glm::vec3 at, float height, float turn, Rgb tint) {
    place(stage, Mesh::conifer, {.at = at, .size = height, .turn = turn, .tint = tint});
}

/// Huts stand only in the first 5 m of every 12, so that they never crowd each other.
bool hasHut(const BankSpot& spot) {
    const float distance = spot.station.distance;
    return spot.choice < 0.16F && distance - 12 * std::floor(distance / 12) < 5;
}

void hutWithFirewood(Stage& stage, const BankSpot& spot) {
    // The side flips the quarter turn, so that the mesh's z axis points away from the river on
    // both banks, give or take the 0.18 radian skew.
    const float toRiver = spot.side * pi / 2 + 0.18F;
    place(stage, Mesh::hut, {.at = spot.outward(2.6F, 0.18F), .size = 2.74F, .turn = toRiver, .tint = 0xffdfa1});
    place(stage, Mesh::log,
          {.at = spot.outward(1.3F, -0.04F, 0.97F), .size = 1.1F, .turn = spot.turn, .tint = 0xe0bbb4});
}

void board(Stage& stage, const BankSpot& spot) {
    // A quarter turn lays the mesh's x axis downstream, and the bend swings it sideways with the
    // river.
    const float alongBank = pi / 2 - spot.station.river.bendSlope;
    place(stage, Mesh::board, {.at = spot.outward(1.33F, 0.055F), .size = 2.9F, .turn = alongBank, .tint = 0xe5d2cd});
}

void snowmen(Stage& stage, BankSpot& spot) {
    const auto snowman = [&](Mesh mesh, glm::vec3 at, float turn) {
        // Each call takes its own size from the draws, so the order of the three calls matters.
        place(stage, mesh, {.at = at, .size = spot.drawSize(0.44F, 0.31F), .turn = spot.turn + turn});
    };
    snowman(Mesh::snowmanBase, spot.outward(0.54F, -0.31F, -0.9F), 0);
    snowman(Mesh::snowmanBody, spot.outward(0.7F, -0.25F, -0.42F), 1);
    snowman(Mesh::snowmanBase, spot.outward(0.86F, -0.19F, 0.06F), 2);
}

// A choice of 0.5 gives two conifers and the snowmen; 0.7 gives two conifers and the board.
void foreground(Stage& stage, BankSpot& spot) {
    if (hasHut(spot)) {
        hutWithFirewood(stage, spot);
    } else {
        conifer(stage, spot.outward(2.8F, 0.25F), spot.drawSize(2.6F, 5.1F), spot.turn, 0xb6ef85);
    }
    if (spot.choice > 0.43F) {
        conifer(stage, spot.outward(3.75F, 0.17F, -1.6F), spot.drawSize(2.4F, 2.3F), spot.turn + 1, 0xe3ef69);
    }
    if (spot.choice > 0.68F) {
        board(stage, spot);
    }
    if (spot.choice < 0.6F) {
        snowmen(stage, spot);
    }
}

} // namespace

void dressAlpineSpot(Stage& stage, BankSpot& spot) {
    if (spot.choice < 0.56F) {
        rockFormation(stage, spot);
    }
    if (spot.choice < 0.24F) {
        iceBlock(stage, spot);
    }
    conifer(stage, spot.outward(5.8F + spot.roll, 0.8F, 1.2F), spot.drawSize(5.8F, 5.8F), spot.turn, 0x91ccc5);
    if (spot.distant) {
        // The size follows from spot.height without a draw: a height of 10 gives 4.5.
        conifer(stage, spot.outward(2.4F, 0.14F), 2.8F + 0.17F * spot.height, spot.turn, 0xb6ef85);
    } else {
        foreground(stage, spot);
    }
}

} // namespace kestrovane
