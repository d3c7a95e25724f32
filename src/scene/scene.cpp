#include "scene/scene.h"

namespace kestrovane {

void buildScene(Scene& scene, const RaceBlock& race, std::size_t viewBoat, float timeSeconds, CameraMode mode) {
    scene.count = 0;
    scene.block.timeSeconds = timeSeconds;
    followBoat(scene.block, race, viewBoat, timeSeconds, mode);
}

} // namespace kestrovane
