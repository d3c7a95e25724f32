#include "app/frame.h"
#include "game/flow.h"
#include "game/race_step.h"
#include "game/smoke_scenes.h"
#include "game/views.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace kestrovane {
namespace {

/// Four players at the start line, with a sound step that needs no device and no file of best times to read.
std::unique_ptr<Game> makeGame(RiverKind river) {
    auto game = std::make_unique<Game>(Options{}, Clipboard{});
    game->audioDevice.lock = game->audioDevice.unlock = [](SDL_AudioDeviceID) {};
    game->audioOpen = true;
    game->bestSeed = defaultSeed;
    game->state.setup = {.players = boatCount, .river = river, .seed = defaultSeed};
    startRace(game->state);
    game->state.phase = Phase::racing;
    return game;
}

/// All of a frame but its OpenGL calls, averaged over the course. The budget is 400 microseconds.
void racingFrame(benchmark::State& timer, RiverKind river) {
    const std::unique_ptr<Game> game = makeGame(river);
    GameState& state = game->state;
    const RaceBlock start = state.race;
    for ([[maybe_unused]] auto iteration : timer) {
        lendPhonesToCpuRacers(state);
        updateGame(*game, fixedStepSeconds);
        for (std::size_t view = 0; view < viewCount(state); ++view) {
            benchmark::DoNotOptimize(describeView(*game, view));
        }
        if (state.race.finishCountdown > 0) {
            state.race = start;
        }
    }
}

// Two minutes of racing, so that every stretch of the course counts.
constexpr int frames = 7200;

BENCHMARK_CAPTURE(racingFrame, alpine, RiverKind::alpine)->Unit(benchmark::kMicrosecond)->Iterations(frames);
BENCHMARK_CAPTURE(racingFrame, swamp, RiverKind::swamp)->Unit(benchmark::kMicrosecond)->Iterations(frames);
BENCHMARK_CAPTURE(racingFrame, canyon, RiverKind::canyon)->Unit(benchmark::kMicrosecond)->Iterations(frames);

} // namespace
} // namespace kestrovane
