/*
 * Measures how long it takes to build the scene of boat 0's chase view at its fullest. For each
 * river a whole race is first run, outside the timed loop, to find the state with the most
 * instances, and the loop then rebuilds that state again and again.
 */
#include "game/course_generator.h"
#include "game/race_step.h"
#include "scene/scene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace kestrovane {
namespace {

/// The moment of a race among CPU racers at which boat 0's view holds the most instances.
RaceBlock busiestMoment(Scene& scene, RiverKind river) {
    RaceBlock race;
    generateCourse(race, river, defaultSeed, 0);
    RaceBlock busiest = race;
    // The view is built before each step, so the start line counts too, and on a tie the earlier
    // moment stays.
    for (std::size_t most = 0; !race.raceOver; stepRace(race, {}, 0.1F)) {
        buildScene(scene, race, 0, race.raceClock, CameraMode::chase);
        if (scene.count > most) {
            most = scene.count;
            busiest = race;
        }
    }
    return busiest;
}

void buildBusiestView(benchmark::State& state, RiverKind river) {
    const auto scene = std::make_unique<Scene>();
    const RaceBlock race = busiestMoment(*scene, river);
    float time = race.raceClock;
    for ([[maybe_unused]] auto iteration : state) {
        // The race stays frozen while the time passed to the scene moves on, so successive builds
        // do not get the same input.
        time += fixedStepSeconds;
        buildScene(*scene, race, 0, time, CameraMode::chase);
        benchmark::ClobberMemory();
    }
    state.counters["instances"] = static_cast<double>(scene->count);
}

BENCHMARK_CAPTURE(buildBusiestView, alpine, RiverKind::alpine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(buildBusiestView, swamp, RiverKind::swamp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(buildBusiestView, canyon, RiverKind::canyon)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrovane
