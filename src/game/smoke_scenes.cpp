/*
 * Builds a chosen game state from scratch for a picture. A scene starts from a wiped state and
 * passes through the title; racing scenes then run real steps, with CPU racers supplying the
 * controls of every seat through `phoneControls`, until the watched boat has gone far enough.
 */
#include "game/smoke_scenes.h"

#include "game/advance.h"
#include "game/cpu_racer.h"
#include "game/flow.h"
#include "game/race_step.h"

namespace kestrovane {
namespace {

// At a sixtieth of a second each, this is 110 s of racing, a limit for a boat that never reaches
// its distance.
constexpr int mostSteps = 6600;

float atFirstRock(const Course& /*course*/) {
    // The second row is the first with teeth and holds a rock. Unless a fall shifts it, it lies 27
    // to 33 m out: 14 plus a rounded draw from 13 to 18.8.
    return 28;
}

float beforeFirstCreature(const Course& course) {
    const std::span<const Obstacle> teeth = course.teeth();
    const auto creature = std::ranges::find(teeth, ObstacleKind::periodic, &Obstacle::kind);
    return creature == teeth.end() ? atFirstRock(course) : creature->distance - 6;
}

float beforeFirstFall(const Course& course) {
    // `front` needs at least one fall, so a scene may use this only with a river that has them.
    return course.falls().front().distance - 3;
}

float pastTheFinish(const Course& course) {
    return course.length + 20;
}

// A racing scene must set `stopDistance`, which is called without a test for null.
struct SmokeScene {
    Phase phase = Phase::racing;
    RiverKind river = RiverKind::alpine;
    std::size_t players = 1;
    std::size_t watchedBoat = 0;
    float (*stopDistance)(const Course&) = nullptr; ///< How far the watched boat races before the picture is taken.
};

constexpr SmokeScene smokeScenes[smokeSceneCount] = {
    {.phase = Phase::title},
    {.phase = Phase::guide},
    {.phase = Phase::countdown},
    {.stopDistance = atFirstRock},
    {.river = RiverKind::swamp, .stopDistance = beforeFirstCreature},
    {.river = RiverKind::canyon, .stopDistance = beforeFirstFall},
    {.players = 2, .stopDistance = atFirstRock},
    {.river = RiverKind::swamp, .players = 4, .watchedBoat = 3, .stopDistance = beforeFirstCreature},
    {.stopDistance = pastTheFinish},
};

// `watched` must refer to a boat inside `state`, or its distance would never change here.
void raceTo(GameState& state, const Boat& watched, float distance) {
    for (int step = 0; step < mostSteps && state.phase == Phase::racing && watched.distance < distance; ++step) {
        lendPhonesToCpuRacers(state);
        advanceRace(state, fixedStepSeconds);
    }
    // The lent controls are cleared so that they do not go on steering after the run.
    state.phoneControls = {};
}

} // namespace

void lendPhonesToCpuRacers(GameState& state) {
    for (std::size_t index = 0; index < boatCount; ++index) {
        state.phoneControls[index] = cpuRacerInput(state.race, index);
    }
}

void setUpSmokeScene(GameState& state, std::size_t scene) {
    if (scene >= smokeSceneCount) {
        return;
    }
    const SmokeScene& wanted = smokeScenes[scene];
    state = {};
    // The setup must be filled in before `backToRiverSelect`, which generates a course from it.
    state.setup.river = wanted.river;
    state.setup.players = wanted.players;
    backToRiverSelect(state);
    if (wanted.phase == Phase::countdown || wanted.phase == Phase::racing) {
        startRace(state);
    }
    // Setting the phase directly skips the countdown for racing scenes.
    state.phase = wanted.phase;
    if (wanted.phase == Phase::racing) {
        raceTo(state, state.race.boats[wanted.watchedBoat], wanted.stopDistance(state.race.course));
    }
}

} // namespace kestrovane
