/*
 * Dresses one spot of a swamp bank. Every spot gets a tree and reeds whose sizes come from values
 * already in the spot, without new draws. Spots that are not distant also get a foreground of
 * mangrove or flowering reeds, lily pads and perhaps fireflies. Only the fireflies move, driven by
 * stage.time.
 */
#include "scene/bank_spot.h"
#include "scene/shapes.h"

namespace kestrovane {
namespace {

void mangrove(Stage& stage, BankSpot& spot, float size) {
    place(stage, Mesh::swampTree,
          {.at = spot.outward(2.7F, 0.25F), .size = {size, 1.32F * size, size}, .turn = spot.turn, .tint = 0xa4e680});
    const Rgb moss = spot.choice < 0.65F ? 0xd0db53 : 0xa5ffd8;
    // Three roots spread from one point on the trunk, each with a tuft of moss.
    for (const float fan : {-1.0F, 0.0F, 1.0F}) {
        emitBeam(stage, spot.outward(2.7F, 1.7F), spot.outward(0.12F, -0.25F, 1.35F * fan), 0.135F, 0x5c3939);
        const float hang = spot.drawSize(1.45F, 1.29F);
        // The negative height turns the tuft upside down, so it hangs from its point instead of
        // standing on it.
        place(stage, Mesh::tuft,
              {.at = spot.outward(1.65F, 0.86F * size, 0.93F * fan),
               .size = {0.82F, -hang, 0.62F},
               .turn = spot.turn,
               .tint = moss});
    }
}

void reedsInFlower(Stage& stage, BankSpot& spot) {
    const float height = spot.drawSize(5.7F, 1.9F);
    place(stage, Mesh::reeds, {.at = spot.outward(2.7F, 0.21F), .size = height, .turn = spot.turn, .tint = 0xd0db53});
    place(stage, Mesh::flower,
          {.at = spot.outward(1.4F, 0.12F, -0.6F), .size = 0.85F, .turn = spot.turn, .tint = 0xff87ad});
}

void lilyPads(Stage& stage, const BankSpot& spot) {
    // The pads lie 8 mm apart in height, so their surfaces do not coincide where they overlap.
    place(stage, Mesh::lilyPad, {.at = spot.atWater(-0.8F, 0.023F), .size = 0.9F, .turn = spot.turn});
    place(stage, Mesh::lilyPad,
          {.at = spot.atWater(-0.34F, 0.031F, 0.66F), .size = 0.57F, .turn = spot.turn + 1, .tint = 0xc9ff7d});
}

void firefly(Stage& stage, const BankSpot& spot, float phase) {
    const float time = stage.time;
    // The size pulses between 0.03 and 0.078. Taking half of it off the height below keeps the
    // middle of the blob steady, since a placement is held by its foot.
    const float size = 0.054F + 0.024F * std::sin(2.6F * time + phase);
    const glm::vec3 wander{std::cos(3 * phase + time), 0.46F * std::sin(2 * phase + time),
                           std::sin(0.8F * time + phase)};
    ring(stage, {.at = spot.outward(0.83F, 0.96F - size / 2) + wander, .size = size, .tint = 0xf4ff74});
}

void foreground(Stage& stage, BankSpot& spot) {
    // Drawn even when reeds are chosen, so their height is the second size drawn here.
    const float treeSize = spot.drawSize(4.3F, 2.9F);
    if (spot.choice > 0.38F) {
        mangrove(stage, spot, treeSize);
    } else {
        reedsInFlower(stage, spot);
    }
    lilyPads(stage, spot);
    if (spot.choice < 0.83F) {
        for (const float lag : {0.0F, 1.0F, 2.0F}) {
            // The spot's turn sets the phase, and the lag of one radian keeps the three from
            // flying as one.
            firefly(stage, spot, spot.turn + lag);
        }
    }
}

} // namespace

void dressSwampSpot(Stage& stage, BankSpot& spot) {
    place(stage, Mesh::swampTree,
          {.at = spot.outward(spot.setBack, 0.36F), .size = spot.height, .turn = spot.turn, .tint = 0x8bb78a});
    place(stage, Mesh::reeds,
          {.at = spot.outward(5.7F, 0.52F, -1.45F),
           .size = 6.8F + 4.2F * spot.variety,
           .turn = spot.turn,
           .tint = 0xc0dfa7});
    if (!spot.distant) {
        foreground(stage, spot);
    }
}

} // namespace kestrovane
