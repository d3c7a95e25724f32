/*
 * Moves the game on by one frame. The frame's time is bounded, cut to the pace budget for a guest,
 * and then given to whichever phase is running. A race saves its time in `stepAccumulator` and
 * spends it in fixed steps with freshly gathered inputs, while the attract race takes the frame's
 * time as it comes.
 */
#include "game/advance.h"

#include "base/maths.h"
#include "game/controls.h"
#include "game/flow.h"
#include "game/input_word.h"
#include "game/race_maths.h"
#include "game/race_step.h"

#include <utility>

namespace kestrovane {
namespace {

constexpr float longestFrameSeconds = 0.2F;

void fadeSmoothing(OnlineBlock& net, float seconds) {
    // Exponential decay makes the fade independent of the frame rate; after 0.05 s about half of
    // an offset is left.
    const float kept = std::exp(-14 * seconds);
    for (Smoothing& offset : net.smoothing) {
        offset = {offset.lateral * kept, offset.distance * kept, offset.height * kept, offset.heading * kept};
    }
}

/// Returns as much of `seconds` as a guest may still run ahead of the host.
float spendPaceBudget(OnlineBlock& net, float seconds) {
    const float granted = std::min(seconds, net.paceBudget);
    net.paceBudget -= granted;
    return granted;
}

void runAttractRace(GameState& state, float seconds) {
    stepRace(state.race, {}, seconds);
    if (state.race.raceOver || state.race.boats[0].finished()) {
        backToRiverSelect(state);
    }
}

void runCountdown(GameState& state, float seconds) {
    state.countdownTimer -= seconds;
    if (state.countdownTimer <= 0) {
        enterPhase(state, Phase::racing);
    }
}

/// A press seen only in a seat's counters is a new one, even if its button seemed held all along.
BoatInput takeRemoteInput(GameState& state, std::size_t seat) {
    // Taking the edges also clears them, so that a press counts in one step only.
    const InputWord edges = std::exchange(state.net.remoteEdges[seat], 0);
    if ((edges & surgeHeldBit) != 0) {
        state.race.surgeLatch[seat] = false;
    }
    if ((edges & useHeldBit) != 0) {
        state.race.boats[seat].useHeld = false;
    }
    return unpackInputWord(state.net.inputWord[seat], edges);
}

Inputs takeOnlineInputs(GameState& state) {
    packLocalWord(state);
    Inputs inputs{};
    for (std::size_t seat = 0; seat < state.race.humanCount; ++seat) {
        // The local player's controls are entry 0 of the sample, whatever seat they hold online.
        inputs[seat] = seat == state.net.localSeat ? sampleLocalControls(state)[0] : takeRemoteInput(state, seat);
    }
    return inputs;
}

void runFixedStep(GameState& state) {
    const Inputs inputs = state.net.online ? takeOnlineInputs(state) : sampleLocalControls(state);
    stepRace(state.race, inputs, fixedStepSeconds);
    // Cleared after a step and not after a frame, so a press outlives a frame too short to run
    // one.
    state.pendingPresses = {};
    state.stepAccumulator -= fixedStepSeconds;
    ++state.stepCount;
}

void runRace(GameState& state, float seconds) {
    state.stepAccumulator += seconds;
    while (state.stepAccumulator >= fixedStepSeconds && !state.race.raceOver) {
        runFixedStep(state);
    }
    // A guest only predicts the race; its results come with the host's snapshot.
    if (state.race.raceOver && !state.net.guest()) {
        finishRace(state);
    }
}

} // namespace

void advanceRace(GameState& state, float seconds) {
    // A NaN would pass through `clamp` and then stick in every timer it was added to.
    seconds = std::isnan(seconds) ? 0 : clamp(seconds, 0, longestFrameSeconds);
    if (state.net.guest()) {
        // Uses the frame's time before the budget cuts it, so offsets fade even while the guest
        // must wait.
        fadeSmoothing(state.net, seconds);
        seconds = spendPaceBudget(state.net, seconds);
    }
    runDown(state.toastTimer, seconds);
    if (state.phase == Phase::paused) {
        return;
    }
    state.animClock += seconds;
    if (state.phase == Phase::title && !state.seedEntry) {
        runAttractRace(state, seconds);
    } else if (state.phase == Phase::countdown) {
        runCountdown(state, seconds);
    } else if (state.phase == Phase::racing && !state.race.raceOver) {
        runRace(state, seconds);
    }
}

} // namespace kestrovane
