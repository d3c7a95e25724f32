#pragma once

#include "game/state.h"

#include <bit>
#include <cstddef>

// Every machine in a room runs the race, and the host's is the true one: it sends its whole state with every sync,
// and the guests replace their own with it.

namespace kestrovane {

/// A `Boat` as it travels.
struct RaceSnapshotBoat {
    float lateral;
    float distance;
    float lateralSpeed;
    float speed;
    float heading;
    float surgeTimer;
    float finishTime;
    std::array<float, splitCount> splitTime;
    float boostTimer;
    float shieldTimer;
    float stunTimer;
    float pulseTimer;
    float shakeTimer;
    float height;
    float verticalSpeed;
    float draft;
    std::uint32_t item;
    std::uint32_t useHeld;
    std::array<std::uint32_t, 4> hitMask; ///< Two 64-bit words, in halves because they are not aligned.
    float nextCpuSurge;
    std::uint32_t hitCount;
    std::uint32_t pickupCount;
};

constexpr std::array<char, 4> snapshotMagic{'K', 'V', 'R', '1'};

/// The bytes of this record are the wire format. Any bytes are a `RaceSnapshot`; few pass `checkRaceSnapshot`.
struct RaceSnapshot {
    std::array<char, 4> magic;
    std::uint32_t seed;
    std::uint32_t river;
    std::uint32_t players;
    std::uint32_t phase;
    std::uint32_t stepCount;
    float countdownTimer;
    float raceClock;
    float finishCountdown;
    PerBoat<InputWord> inputWord;
    PerBoat<RaceSnapshotBoat> boats;
    std::array<float, maxPickups> respawnTimer;
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(RaceSnapshotBoat) == 108 && offsetof(RaceSnapshotBoat, hitMask) == 80);
static_assert(sizeof(RaceSnapshot) == 660 && offsetof(RaceSnapshot, boats) == 52);

using RaceSnapshotBytes = std::array<std::uint8_t, sizeof(RaceSnapshot)>;

RaceSnapshot writeRaceSnapshot(const GameState& state);

/// Whether the snapshot is of the online race that `state` runs, and holds only what a race can come to.
bool checkRaceSnapshot(const GameState& state, const RaceSnapshot& snapshot);

/// Replaces the race with a checked snapshot, unless that is no newer than the last one. Returns whether it did.
bool applyRaceSnapshot(GameState& state, const RaceSnapshot& snapshot);

} // namespace kestrovane
