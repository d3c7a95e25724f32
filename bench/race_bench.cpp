#include "game/course_generator.h"
#include "game/race_step.h"

#include <benchmark/benchmark.h>

namespace kestrovane {
namespace {

/// Whole races on all three rivers, so that every part of a course weighs in.
void fixedStepOfFourCpuRacers(benchmark::State& run) {
    RaceBlock race{.raceOver = true};
    std::size_t round = 0;
    for ([[maybe_unused]] auto step : run) {
        if (race.raceOver) {
            generateCourse(race, riverAfter(RiverKind::alpine, round++), defaultSeed, 0);
        }
        stepRace(race, {}, fixedStepSeconds);
    }
}
BENCHMARK(fixedStepOfFourCpuRacers);

void courseGeneration(benchmark::State& run) {
    RaceBlock race;
    std::uint32_t seed = 0;
    for ([[maybe_unused]] auto course : run) {
        seed = (seed + 1) % seedCount;
        generateCourse(race, riverAfter(RiverKind::alpine, seed), seed, 1);
        benchmark::DoNotOptimize(race);
    }
}
BENCHMARK(courseGeneration);

} // namespace
} // namespace kestrovane
