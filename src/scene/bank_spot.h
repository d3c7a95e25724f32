#pragma once

#include "base/random.h"
#include "scene/stage.h"

namespace kestrovane {

/// A place on a bank that gets a cluster of props. Its draws depend on nothing but the seed and where it is, so the
/// same props stand there in every frame.
struct BankSpot {
    RiverStation station;
    float side;   ///< -1 on the left bank, 1 on the right.
    float ground; ///< Above the water.
    float roll;   ///< From -1 to 1, changing slowly along the bank.
    bool distant; ///< Too far ahead for small props.
    float choice; ///< From 0 to 1: which props it gets.
    float turn;
    float setBack; ///< From the water's edge to its biggest prop.
    float height;  ///< Of that prop.
    float variety; ///< From 0 to 1.
    Random random;

    /// So many metres inland of the water's edge, above the ground and upstream.
    glm::vec3 outward(float inland, float up, float upstream = 0) const {
        return atWater(inland, ground + up, upstream);
    }

    /// The same, with `up` measured from the water.
    glm::vec3 atWater(float inland, float up, float upstream = 0) const {
        return station.point(station.across(side) + side * inland, up, upstream);
    }

    /// Takes the spot's next draw, as a size from `least` to `least + range`.
    float drawSize(float least, float range) { return least + range * random.draw(); }
};

void dressAlpineSpot(Stage& stage, BankSpot& spot);
void dressSwampSpot(Stage& stage, BankSpot& spot);
void dressCanyonSpot(Stage& stage, BankSpot& spot);

} // namespace kestrovane
