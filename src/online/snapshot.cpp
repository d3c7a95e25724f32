/*
 * Packs the running race into a snapshot and replaces a race with one that has arrived. Applying
 * goes from the test for age through controls and boats to the clocks and the phase, and ends the
 * race if the snapshot holds the results. Boats take their true positions at once, while on a
 * guest the difference is kept as an offset, so the picture does not jump. Snapshots must have
 * passed `checkRaceSnapshot`, as the phase and item numbers are cast without a further test.
 */
#include "online/snapshot.h"

#include "game/flow.h"
#include "game/input_word.h"

#include <cmath>

namespace kestrovane {
namespace {

// A boat that was further out than this jumps to its true place; gliding there would look stranger.
constexpr float maxLateralSmoothing = 4;
constexpr float maxDistanceSmoothing = 5;

/// A `Boat` and a `RaceSnapshotBoat` name their fields alike, so one copy serves both ways.
template <typename To, typename From>
To convertBoat(const From& from) {
    To to{};
    to.lateral = from.lateral;
    to.distance = from.distance;
    to.lateralSpeed = from.lateralSpeed;
    to.speed = from.speed;
    to.heading = from.heading;
    to.surgeTimer = from.surgeTimer;
    to.finishTime = from.finishTime;
    to.splitTime = from.splitTime;
    to.boostTimer = from.boostTimer;
    to.shieldTimer = from.shieldTimer;
    to.stunTimer = from.stunTimer;
    to.pulseTimer = from.pulseTimer;
    to.shakeTimer = from.shakeTimer;
    to.height = from.height;
    to.verticalSpeed = from.verticalSpeed;
    to.draft = from.draft;
    // The item is a plain number on the wire and an enum in the game, so the cast has to work in
    // both directions.
    to.item = static_cast<decltype(to.item)>(from.item);
    to.useHeld = static_cast<decltype(to.useHeld)>(from.useHeld);
    // Copies the 16 bytes unchanged, which turns halves into whole words or back, depending on the
    // direction.
    to.hitMask = std::bit_cast<decltype(to.hitMask)>(from.hitMask);
    to.nextCpuSurge = from.nextCpuSurge;
    to.hitCount = from.hitCount;
    to.pickupCount = from.pickupCount;
    return to;
}

Phase phaseOf(const RaceSnapshot& snapshot) {
    return static_cast<Phase>(snapshot.phase);
}

bool isNewer(const RaceSnapshot& snapshot, const OnlineBlock& net) {
    // Steps may only grow and the countdown may only fall. After step 0 with 2.5 s left, a
    // snapshot with 2.6 s is out of date, and one with 2.4 s is newer although no step has been
    // made.
    if (snapshot.stepCount < net.lastSnapshotStep || snapshot.countdownTimer > net.lastSnapshotCountdown) {
        return false;
    }
    // Results are let in even with both values unchanged, because the race can end without a
    // further step.
    return snapshot.stepCount > net.lastSnapshotStep || snapshot.countdownTimer < net.lastSnapshotCountdown ||
           phaseOf(snapshot) == Phase::results;
}

void takeRemoteControls(GameState& state, const RaceSnapshot& snapshot) {
    for (std::size_t seat = 0; seat < boatCount; ++seat) {
        // The local seat keeps its own input, which the host's copy must not overwrite.
        if (seat != state.net.localSeat) {
            state.net.inputWord[seat] = snapshot.inputWord[seat];
            state.net.remoteEdges[seat] = 0;
            state.race.surgeLatch[seat] = (snapshot.inputWord[seat] & surgeHeldBit) != 0;
        }
    }
}

/// The offsets that keep a boat where it is being drawn when `predicted` gives way to `actual`.
Smoothing bridged(const Smoothing& offsets, const Boat& predicted, const Boat& actual) {
    // With an offset of 0.5, a predicted lateral of 10 and a true one of 9, the new offset is 1.5.
    // The boat is drawn at 10.5 before and after.
    const Smoothing gap{
        .lateral = offsets.lateral + (predicted.lateral - actual.lateral),
        .distance = offsets.distance + (predicted.distance - actual.distance),
        .height = offsets.height + (predicted.height - actual.height),
        .heading = offsets.heading + (predicted.heading - actual.heading),
    };
    const bool tooFar = std::abs(gap.lateral) > maxLateralSmoothing || std::abs(gap.distance) > maxDistanceSmoothing;
    // Too large a gap in either direction drops all four offsets, height and heading included. A
    // finished boat gets none.
    return tooFar || actual.finished() ? Smoothing{} : gap;
}

void takeBoats(GameState& state, const RaceSnapshot& snapshot) {
    const bool smooth = state.net.guest() && phaseOf(snapshot) == Phase::racing;
    for (std::size_t i = 0; i < boatCount; ++i) {
        const auto actual = convertBoat<Boat>(snapshot.boats[i]);
        // Reads the predicted boat, so it has to run before the next line overwrites it. Outside a
        // guest's racing phase the offsets are cleared.
        state.net.smoothing[i] = smooth ? bridged(state.net.smoothing[i], state.race.boats[i], actual) : Smoothing{};
        state.race.boats[i] = actual;
    }
}

void takeClocks(GameState& state, const RaceSnapshot& snapshot) {
    state.phase = phaseOf(snapshot);
    state.stepCount = snapshot.stepCount;
    state.countdownTimer = snapshot.countdownTimer;
    state.race.raceClock = snapshot.raceClock;
    state.race.finishCountdown = snapshot.finishCountdown;
    // Follows from the phase, which therefore has to be taken first.
    state.race.raceOver = state.phase == Phase::results;
    // Goes by the local course's own count, so the unused slots at the end of the snapshot are
    // never read.
    for (std::size_t i = 0; i < state.race.course.pickupCount; ++i) {
        state.race.course.pickups[i].respawnTimer = snapshot.respawnTimer[i];
    }
}

} // namespace

RaceSnapshot writeRaceSnapshot(const GameState& state) {
    // The countdown is cut off at 0 because the check wants exactly 0 once the race is on: a timer
    // that ended at -0.01 would get the snapshot rejected.
    RaceSnapshot snapshot{
        .magic = snapshotMagic,
        .seed = state.setup.seed,
        .river = static_cast<std::uint32_t>(state.setup.river),
        .players = static_cast<std::uint32_t>(state.setup.players),
        .phase = static_cast<std::uint32_t>(state.phase),
        .stepCount = state.stepCount,
        .countdownTimer = std::max(state.countdownTimer, 0.0F),
        .raceClock = state.race.raceClock,
        .finishCountdown = state.race.finishCountdown,
        .inputWord = state.net.inputWord,
    };
    std::ranges::transform(state.race.boats, snapshot.boats.begin(), convertBoat<RaceSnapshotBoat, Boat>);
    // Slots beyond the course's gems stay 0, which the check accepts.
    std::ranges::transform(state.race.course.gems(), snapshot.respawnTimer.begin(), &Pickup::respawnTimer);
    return snapshot;
}

bool applyRaceSnapshot(GameState& state, const RaceSnapshot& snapshot) {
    // Results are final: once they are in, no later snapshot changes the race.
    if (state.phase == Phase::results || !isNewer(snapshot, state.net)) {
        return false;
    }
    state.net.lastSnapshotStep = snapshot.stepCount;
    state.net.lastSnapshotCountdown = snapshot.countdownTimer;
    state.net.paceBudget = paceAllowanceSeconds;
    takeRemoteControls(state, snapshot);
    takeBoats(state, snapshot);
    takeClocks(state, snapshot);
    if (state.phase == Phase::results) {
        // Runs after boats and clocks are in place, so that the race is closed with the host's
        // final values.
        finishRace(state);
    }
    return true;
}

} // namespace kestrovane
