#pragma once

#include "base/canvas.h"
#include "game/state.h"
#include "renderer/view.h"

#include <optional>

namespace kestrovane {

enum class CameraMode : std::uint8_t { chase, titleOrbit, inBoat };

/// Aims the block's perspective camera. `fovDegrees` is the vertical field of view.
void setCamera(SceneBlock& block, glm::vec3 eye, glm::vec3 target, float fovDegrees);

/// Aims the block's camera as `mode` follows boat `viewBoat`.
void followBoat(SceneBlock& block, const RaceBlock& race, std::size_t viewBoat, float timeSeconds, CameraMode mode);

/// Metres by which a world point lies in front of the eye; negative behind it.
float depthInView(const SceneBlock& block, glm::vec3 point);

/// Where a world point shows on the canvas, which may be beyond its edges; nothing when it is less than 0.1 m in
/// front of the eye.
std::optional<Point> projectOntoCanvas(const SceneBlock& block, glm::vec3 point);

} // namespace kestrovane
