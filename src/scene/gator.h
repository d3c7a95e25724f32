#pragma once

#include "scene/stage.h"

namespace kestrovane {

/// The swamp's periodic tooth, facing the way it lunges. `onWater` is where it lies now.
void emitGator(Stage& stage, const Obstacle& tooth, glm::vec3 onWater);

} // namespace kestrovane
