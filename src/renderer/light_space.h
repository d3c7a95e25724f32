#pragma once

#include "renderer/view.h"

#include <glm/mat4x4.hpp>

namespace kestrovane {

/// The shadow map is a square of this many texels.
constexpr int shadowMapSide = 2048;

/// From the world to the shadow map's clip space: a box along the sunlight, centred on what the camera looks at.
glm::mat4 computeLightSpace(const SceneBlock& block);

} // namespace kestrovane
