#pragma once

#include "base/maths.h"

#include <glm/glm.hpp>

#include <array>
#include <cmath>

// World x runs across the river, y up and z upstream: course distance d lies at z = -d.

namespace kestrovane {

constexpr glm::vec3 worldRight{1, 0, 0};
constexpr glm::vec3 worldUp{0, 1, 0};

/// The sign of x on the left, then on the right.
constexpr std::array<float, 2> bothSides{-1, 1};

/// The unit vector along `vector`; zero stays zero.
inline glm::vec3 direction(glm::vec3 vector) {
    return vector / std::max(glm::length(vector), 1e-5F);
}

/// The way a boat with this heading moves: downstream at 0, to the right at pi / 2.
inline glm::vec3 headingVector(float heading) {
    return {std::sin(heading), 0, -std::cos(heading)};
}

/// Level axes that travel with a boat or an animal.
struct LocalFrame {
    glm::vec3 origin;
    glm::vec3 forward;
    glm::vec3 right;

    glm::vec3 at(float ahead, float aside, float up) const {
        return origin + ahead * forward + aside * right + up * worldUp;
    }
};

inline LocalFrame frameAt(glm::vec3 origin, float heading) {
    const glm::vec3 forward = headingVector(heading);
    return {origin, forward, {-forward.z, 0, forward.x}};
}

} // namespace kestrovane
