#include "scene/scene.h"

#include "scene/sections.h"
#include "scene/tint.h"

namespace kestrovane {
namespace {

void setSky(SceneBlock& block, const RiverLook& look, float timeSeconds) {
    block.horizon = tintOf(look.horizon);
    block.fogStart = look.fogStart;
    block.zenith = tintOf(look.zenith);
    block.fogEnd = look.fogEnd;
    block.toSun = {look.toSun[0], look.toSun[1], look.toSun[2]};
    block.timeSeconds = timeSeconds;
}

} // namespace

void buildScene(Scene& scene, const RaceBlock& race, std::size_t viewBoat, float timeSeconds, CameraMode mode) {
    Stage stage(scene, race, viewBoat, timeSeconds, mode);
    setSky(scene.block, stage.look, timeSeconds);
    followBoat(scene.block, race, viewBoat, timeSeconds, mode);

    // A full scene drops whatever comes later, so the ground goes first and mere decoration last.
    scene.count = 0;
    emitBackdrop(stage);
    emitRiver(stage);
    emitBoats(stage);
    emitGates(stage);
    emitGems(stage);
    emitTeeth(stage);
    emitFalls(stage);
    emitScenery(stage);
}

} // namespace kestrovane
