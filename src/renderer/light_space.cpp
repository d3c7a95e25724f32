#include "renderer/light_space.h"

#include "base/maths.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace kestrovane {
namespace {

/// How far the map reaches along the light, in metres on either side of the focus.
constexpr float halfDepth = 80;

glm::vec3 sunDirection(glm::vec3 toSun) {
    return glm::dot(toSun, toSun) < 1e-8F ? glm::vec3{0, 1, 0} : toSun / glm::length(toSun);
}

/// The level direction at right angles to the sunlight.
glm::vec3 acrossLight(glm::vec3 sun) {
    const glm::vec3 across{sun.z, 0, -sun.x};
    const float length = glm::length(across);
    return length == 0 ? glm::vec3{1, 0, 0} : across / length;
}

/// Half the side of the map, in metres: about twice what the camera sees above its focus.
float halfExtentFor(const SceneBlock& block) {
    return clamp(1.95F * block.halfSeenAt(block.focusDistance), 21, 31);
}

/// The matrix row of one axis of the map. It moves by whole texels only, or shadows would crawl with the camera.
glm::vec4 snappedRow(glm::vec3 axis, glm::vec3 focus, float halfExtent) {
    const float texel = 2 * halfExtent / shadowMapSide;
    const float centre = std::round(glm::dot(axis, focus) / texel) * texel;
    return glm::vec4(axis, -centre) / halfExtent;
}

} // namespace

glm::mat4 computeLightSpace(const SceneBlock& block) {
    const glm::vec3 sun = sunDirection(block.toSun);
    const glm::vec3 right = acrossLight(sun);
    const glm::vec3 up = glm::cross(sun, right);
    const glm::vec3 focus = block.eye + block.forward * block.focusDistance;
    const float halfExtent = halfExtentFor(block);

    const glm::mat4 rows{snappedRow(right, focus, halfExtent), snappedRow(up, focus, halfExtent),
                         glm::vec4(-sun, glm::dot(sun, focus)) / halfDepth, glm::vec4(0, 0, 0, 1)};
    return glm::transpose(rows);
}

} // namespace kestrovane
