#pragma once

#include "game/state.h"
#include "renderer/view.h"
#include "scene/camera.h"

namespace kestrovane {

/// Rewrites `scene` with the world around boat `viewBoat`: camera, sky and every instance. `timeSeconds` drives the
/// animations. The same arguments give the same bytes; what does not fit is left out, scenery first.
void buildScene(Scene& scene, const RaceBlock& race, std::size_t viewBoat, float timeSeconds, CameraMode mode);

} // namespace kestrovane
