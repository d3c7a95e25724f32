#pragma once

#include "game/course.h"

#include <glm/vec3.hpp>

#include <cmath>

namespace kestrovane {

/// A line across the river, from which the things at that distance are measured.
struct RiverStation {
    float distance;
    CourseSample river;

    /// The point at `x`, so many metres above the station's water and upstream of it.
    glm::vec3 point(float x, float up, float upstream = 0) const {
        return {x, river.waterHeight + up, upstream - distance};
    }

    /// The x that lies `share` of the way from the centre to an edge: -1 is the left edge and 1 the right.
    float across(float share) const { return river.centre + share * river.halfWidth; }

    /// Whether something at `x` would lie on the water, and neither on a bank nor on the face of a fall.
    bool openWaterAt(float x) const { return !river.nearDrop && std::abs(x - river.centre) <= river.halfWidth; }
};

/// The point so many metres above a boat, were it not bobbing.
inline glm::vec3 aboveBoat(const Course& course, const Boat& boat, float up) {
    return {boat.lateral, waterHeightAt(course, boat.distance) + boat.height + up, -boat.distance};
}

/// The middle of one of `columns` equal columns from bank to bank, as a share for `RiverStation::across`.
constexpr float columnMiddle(int column, int columns) {
    return static_cast<float>(2 * column + 1) / static_cast<float>(columns) - 1;
}

} // namespace kestrovane
