#pragma once

#include "base/maths.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>

// World x runs across the river, y up and z upstream: course distance d lies at z = -d.

namespace kestrovane {

constexpr glm::vec3 worldRight{1, 0, 0};
constexpr glm::vec3 worldUp{0, 1, 0};

/// The unit vector along `vector`; zero stays zero.
inline glm::vec3 direction(glm::vec3 vector) {
    return vector / std::max(glm::length(vector), 1e-5F);
}

/// The way a boat with this heading moves: downstream at 0, to the right at pi / 2.
inline glm::vec3 headingVector(float heading) {
    return {std::sin(heading), 0, -std::cos(heading)};
}

} // namespace kestrovane
