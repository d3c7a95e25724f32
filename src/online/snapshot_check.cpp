/*
 * Decides whether a received snapshot may replace the race, by testing each group of fields
 * against fixed limits or against the local race. The header, phase and clocks are judged first,
 * and the clock then serves as a limit for the times of each boat. A single value out of range, or
 * a NaN in a tested field, rejects the whole snapshot, and nothing is clamped or repaired.
 */
#include "base/maths.h"
#include "game/flow.h"
#include "online/snapshot.h"

// The limits are part of the protocol. They leave every real race some room, and keep whatever passes them safe to
// step and to draw.

namespace kestrovane {
namespace {

constexpr float maxRaceSeconds = 3600;
// An hour at 60 steps a second, to match `maxRaceSeconds`.
constexpr std::uint32_t maxSteps = 216'000;

/// Summing sixtieths in single precision drifts by seconds over an hour.
constexpr float maxClockDrift = 9;

/// False for NaN.
bool within(float value, float low, float high) {
    return value >= low && value <= high;
}

bool allWithin(std::span<const float> values, float low, float high) {
    return std::ranges::all_of(values, [=](float value) { return within(value, low, high); });
}

bool validMotion(const RaceSnapshotBoat& boat) {
    return within(boat.lateral, -40, 40) && within(boat.lateralSpeed, -100, 100) && within(boat.speed, 0, 60) &&
           within(boat.heading, -2, 2) && within(boat.height, 0, 20) && within(boat.verticalSpeed, -40, 10) &&
           within(boat.draft, 0, 1);
}

bool validTimers(const RaceSnapshotBoat& boat, float raceClock) {
    // `nextCpuSurge` is a moment on the race clock, not a time left, so its limit moves along: at
    // 20 s it may be 23 at most.
    return within(boat.surgeTimer, 0, 1) && within(boat.boostTimer, 0, 3) && within(boat.shieldTimer, 0, 5) &&
           within(boat.stunTimer, 0, 1) && within(boat.pulseTimer, 0, 1) && within(boat.shakeTimer, 0, 1) &&
           within(boat.nextCpuSurge, 0, raceClock + 3);
}

bool validProgress(const RaceSnapshotBoat& boat, float courseLength, float raceClock) {
    // The comparison ties the two facts together: a boat at the very end of the course must have a
    // finish time, and a boat short of it must have 0. The equality is exact, so a finished boat
    // has to stand precisely at the course length.
    return within(boat.distance, 0, courseLength) && within(boat.finishTime, 0, raceClock) &&
           allWithin(boat.splitTime, 0, raceClock) && (boat.distance == courseLength) == (boat.finishTime > 0);
}

bool validCounts(const RaceSnapshotBoat& boat) {
    // The item number is cast to `ItemKind` later, so one above `pulse` has to be stopped here.
    return boat.item <= indexOf(ItemKind::pulse) && boat.useHeld <= 1 && boat.pickupCount <= 2048 &&
           boat.hitCount <= maxObstacles;
}

bool validateSnapshotBoat(const RaceSnapshotBoat& boat, float courseLength, float raceClock) {
    return validMotion(boat) && validTimers(boat, raceClock) && validProgress(boat, courseLength, raceClock) &&
           validCounts(boat);
}

bool sameRace(const RaceSnapshot& snapshot, const LocalSetup& setup) {
    return snapshot.magic == snapshotMagic && snapshot.river == indexOf(setup.river) && snapshot.seed == setup.seed &&
           snapshot.players == setup.players;
}

bool validPhase(const RaceSnapshot& snapshot) {
    // Steps do not count during the countdown, which is why `isNewer` can order such snapshots by
    // the timer alone.
    if (snapshot.phase == indexOf(Phase::countdown)) {
        return snapshot.countdownTimer > 0 && snapshot.countdownTimer <= countdownSeconds && snapshot.stepCount == 0;
    }
    // Any number other than the three phases fails here, before it is cast to `Phase`.
    const bool started = snapshot.phase == indexOf(Phase::racing) || snapshot.phase == indexOf(Phase::results);
    return started && snapshot.countdownTimer == 0 && snapshot.stepCount <= maxSteps;
}

bool validClocks(const RaceSnapshot& snapshot) {
    // At 600 steps the clock should show 10 s, so anything from 1 to 19 s passes.
    const float drift = snapshot.raceClock - static_cast<float>(snapshot.stepCount) / 60;
    return within(snapshot.raceClock, 0, maxRaceSeconds) && within(drift, -maxClockDrift, maxClockDrift) &&
           within(snapshot.finishCountdown, 0, 16) && allWithin(snapshot.respawnTimer, 0, 1.25F);
}

} // namespace

bool checkRaceSnapshot(const GameState& state, const RaceSnapshot& snapshot) {
    const auto validBoat = [&](const RaceSnapshotBoat& boat) {
        return validateSnapshotBoat(boat, state.race.course.length, snapshot.raceClock);
    };
    // `validClocks` comes before the boats, whose limits are built from `raceClock`.
    return state.net.online && sameRace(snapshot, state.setup) && validPhase(snapshot) && validClocks(snapshot) &&
           std::ranges::all_of(snapshot.boats, validBoat);
}

} // namespace kestrovane
