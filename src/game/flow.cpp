/*
 * Moves the game between title, countdown, pause, guide and results, and keeps the cup's totals
 * and the best times in step with those moves. Phase changes go through `enterPhase`, which also
 * resets the step inputs. The cup round selects the river, so it must be settled before
 * `restartRace` generates the course.
 */
#include "game/flow.h"

#include "base/maths.h"
#include "game/course_generator.h"
#include "game/ranking.h"
#include "game/views.h"

namespace kestrovane {
namespace {

constexpr PerBoat<int> pointsByPlace{10, 6, 4, 2};
constexpr float unfinishedPenaltySeconds = 60;

void addToCup(GameState& state, std::size_t index) {
    const Boat& boat = state.race.boats[index];
    if (boat.finished()) {
        // A finisher adds its own time and the points for its place. In a race that ends at 95 s,
        // a boat still on the river adds 155 s and no points.
        state.cupTime[index] += boat.finishTime;
        state.cupPoints[index] += pointsByPlace[boatPlace(state.race.boats, index) - 1];
    } else {
        state.cupTime[index] += state.race.raceClock + unfinishedPenaltySeconds;
    }
}

void noteBestTime(GameState& state, const Boat& boat) {
    // The slot is that of the round's river, which in a cup can differ from the selected one. A
    // best time of 0 means that none is set.
    float& best = state.setup.bestTime[indexOf(currentRiver(state))];
    if (boat.finished() && (best == 0 || boat.finishTime < best)) {
        best = boat.finishTime;
        state.newBest = true;
    }
}

} // namespace

void enterPhase(GameState& state, Phase phase) {
    state.phase = phase;
    resetStepInputs(state);
}

RiverKind currentRiver(const GameState& state) {
    return riverAfter(state.setup.river, state.cupRound);
}

bool cupHasNextRound(const GameState& state) {
    // Rounds count from 0, so the last one is `riverCount - 1`.
    return state.setup.cupFormat && state.cupRound + 1 < riverCount;
}

void startRace(GameState& state) {
    // The phase tells a continued cup from a new one, so this test must come before `restartRace`
    // changes it.
    if (state.phase == Phase::results && cupHasNextRound(state)) {
        ++state.cupRound;
    } else {
        state.cupRound = 0;
        state.cupPoints = {};
        state.cupTime = {};
    }
    restartRace(state);
}

void restartRace(GameState& state) {
    generateCourse(state.race, currentRiver(state), state.setup.seed, state.setup.players);
    enterPhase(state, Phase::countdown);
    state.countdownTimer = countdownSeconds;
    state.stepCount = 0;
    state.newBest = false;
}

void finishRace(GameState& state) {
    enterPhase(state, Phase::results);
    for (std::size_t index = 0; index < boatCount; ++index) {
        addToCup(state, index);
        // Seats from `setup.players` up are not local humans, and their times set no records.
        if (!state.net.online && index < state.setup.players) {
            noteBestTime(state, state.race.boats[index]);
        }
    }
}

void backToRiverSelect(GameState& state) {
    enterPhase(state, Phase::title);
    state.cupRound = 0;
    state.seedEntry = false;
    // The course is made for 0 players here, whatever the setup says, so that no seat of the
    // attract race waits for a human.
    generateCourse(state.race, state.setup.river, state.setup.seed, 0);
}

void resetToTitle(GameState& state) {
    backToRiverSelect(state);
    state.setup.bestTime = {};
}

void pauseRace(GameState& state) {
    if (state.underWay() && !state.net.online) {
        // The phase must be saved before `enterPhase` overwrites it, or resuming would lead back
        // to the pause.
        state.pausedFrom = state.phase;
        enterPhase(state, Phase::paused);
    }
}

void togglePause(GameState& state) {
    if (state.phase == Phase::paused && !state.net.online) {
        enterPhase(state, state.pausedFrom);
    } else {
        pauseRace(state);
    }
}

void openGuide(GameState& state) {
    state.guideReturn = state.phase;
    enterPhase(state, Phase::guide);
}

void closeGuide(GameState& state) {
    enterPhase(state, state.guideReturn);
}

void toggleBoatCamera(GameState& state, std::size_t player) {
    if (state.underWay() && player < localPlayerCount(state)) {
        bool& inBoat = state.inBoatCamera[viewedBoat(state, player)];
        inBoat = !inBoat;
    }
}

} // namespace kestrovane
