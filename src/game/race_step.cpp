/*
 * Advances the race by cutting a span into equal sub-steps and running the same stages in each.
 * The order of the stages is part of the result, since each works on the race as the earlier ones
 * left it. CPU racers decide anew in every sub-step, while human inputs hold for the whole span.
 */
#include "game/race_step.h"

#include "base/maths.h"
#include "game/cpu_racer.h"
#include "game/race_maths.h"
#include "game/sub_step.h"

namespace kestrovane {
namespace {

constexpr float longestSpanSeconds = 0.25F;

// The caps matter for long sub-steps: no gain exceeds 1, and `bankDamping` stays at 0.8 or more.
// At a sixtieth of a second they are not reached, and the damping is about 0.948.
StepFactors factorsFor(float seconds) {
    return {
        .seconds = seconds,
        .speedGain = std::min(5 * seconds, 1.0F),
        .headingGain = std::min(13 * seconds, 1.0F),
        .gravity = 25 * seconds,
        .bankDamping = 1 - std::min(3.1F * seconds, 0.2F),
    };
}

void runClocks(RaceBlock& race, float seconds) {
    race.raceClock += seconds;
    // A countdown of 0 means that none is running, so the race ends only when a running one
    // reaches 0.
    if (race.finishCountdown > 0) {
        runDown(race.finishCountdown, seconds);
        race.raceOver = race.finishCountdown == 0;
    }
    for (Pickup& gem : race.course.gems()) {
        runDown(gem.respawnTimer, seconds);
    }
}

Inputs withCpuRacers(const RaceBlock& race, Inputs inputs) {
    // All CPU racers decide before any boat moves, so none reacts to another's move within the
    // same sub-step.
    for (std::size_t index = race.humanCount; index < boatCount; ++index) {
        inputs[index] = cpuRacerInput(race, index);
    }
    return inputs;
}

bool isInWakeOf(const Boat& follower, const Boat& leader) {
    const float gap = leader.distance - follower.distance;
    // The lower limit on the gap also keeps a boat out of its own wake.
    return gap > 2 && gap < 8 && leader.speed > 5.5F && !leader.finished() && leader.height < 0.5F &&
           std::abs(leader.lateral - follower.lateral) < 1.5F;
}

void updateDrafts(Boats& boats, float seconds) {
    for (Boat& boat : boats) {
        if (!boat.finished()) {
            const bool drafting =
                std::ranges::any_of(boats, [&](const Boat& other) { return isInWakeOf(boat, other); });
            // A full draft takes about 0.54 s to build and 0.36 s to fade.
            boat.draft = clamp01(boat.draft + (drafting ? 1.85F : -2.8F) * seconds);
        }
    }
}

void subStep(RaceBlock& race, const Inputs& given, const StepFactors& step) {
    runClocks(race, step.seconds);
    const Inputs inputs = withCpuRacers(race, given);
    useItemsAndSurge(race, inputs);
    updateDrafts(race.boats, step.seconds);
    moveBoats(race, inputs, step);
    bumpBoats(race.boats);
    hitTeethAndBanks(race, step);
    // The `|=` keeps an end already declared by `runClocks`.
    race.raceOver |= std::ranges::all_of(race.boats, &Boat::finished);
}

} // namespace

void stepRace(RaceBlock& race, const Inputs& inputs, float span) {
    // Written this way round, the test also turns away a span that is not a number.
    if (!(span > 0)) {
        return;
    }
    const float seconds = std::min(span, longestSpanSeconds);
    // In single precision 60 times a fixed step is exactly 1. In double it is a little more, which would make two.
    const float subSteps = std::ceil(60 * seconds);
    // A span of 0.02 s gives 1.2, rounded up to two sub-steps of 0.01 s; the longest span gives
    // 15.
    const StepFactors step = factorsFor(seconds / subSteps);
    for (int left = static_cast<int>(subSteps); left > 0 && !race.raceOver; --left) {
        subStep(race, inputs, step);
    }
}

} // namespace kestrovane
