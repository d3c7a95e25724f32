#pragma once

#include "base/canvas.h"
#include "base/keys.h"
#include "game/boat.h"
#include "game/course.h"

// Everything the game knows, as plain values. A default-constructed record is its template. Main thread only.

namespace kestrovane {

/// The values travel in the race snapshot.
enum class Phase : std::uint8_t { title, guide, countdown, racing, paused, results };

/// What a race is: all that `stepRace` reads and writes.
struct RaceBlock {
    Boats boats{};
    Course course;
    std::size_t humanCount = 1; ///< Boats from this index on are CPU racers.
    float raceClock = 0;
    float finishCountdown = 0; ///< Seconds left after the first boat finished; 0 while not running.
    bool raceOver = false;
    PerBoat<bool> surgeLatch{}; ///< The surge input was held in the previous sub-step.

    bool operator==(const RaceBlock&) const = default;
};

/// What was chosen on this machine. An online race borrows these fields and gives them back afterwards.
struct LocalSetup {
    std::size_t players = 1;
    RiverKind river = RiverKind::alpine;
    std::uint32_t seed = 0;
    std::array<float, riverCount> bestTime{}; ///< For this seed; 0 is none.
    bool cupFormat = false;
    bool firstPadDrivesP2 = false;
    bool phoneEnabled = false;

    bool operator==(const LocalSetup&) const = default;
};

/// How far a guest draws a boat from where the host's snapshot put it.
struct Smoothing {
    float lateral = 0;
    float distance = 0;
    float height = 0;
    float heading = 0;

    bool operator==(const Smoothing&) const = default;
};

/// One seat's controls as they travel between machines; 0 is no input.
using InputWord = std::uint32_t;

/// Race time that a guest may simulate beyond the last snapshot it applied.
constexpr float paceAllowanceSeconds = 0.75F;

/// This machine's part in an online race.
struct OnlineBlock {
    std::size_t localSeat = 0; ///< 0 is the host.
    bool online = false;
    LocalSetup savedSetup;
    PerBoat<InputWord> inputWord{};
    PerBoat<InputWord> remoteEdges{}; ///< The held bits of presses seen only in a seat's counters since the last step.
    PerBoat<Smoothing> smoothing{};
    std::uint32_t lastSnapshotStep = 0;
    float lastSnapshotCountdown = 4; ///< Above any real countdown, so a race's first snapshot is always newer.
    float paceBudget = paceAllowanceSeconds;

    constexpr bool guest() const { return online && localSeat != 0; }
    bool operator==(const OnlineBlock&) const = default;
};

struct PadState {
    std::array<float, padAxisCount> axis{};
    bool connected = false;
    std::array<bool, padButtonCount> button{};
    bool stickLatch = false; ///< The left stick has made its menu step and must come back before the next.

    bool operator==(const PadState&) const = default;
};

constexpr std::uint32_t defaultSeed = 23861;

struct GameState {
    Phase phase = Phase::title;
    Phase pausedFrom = Phase::racing;
    Phase guideReturn = Phase::title;
    bool quitRequested = false;

    LocalSetup setup{.seed = defaultSeed};
    RaceBlock race;
    OnlineBlock net;

    float animClock = 0; ///< Seconds of unpaused time.
    float countdownTimer = 0;
    float stepAccumulator = 0;   ///< Racing time not yet simulated.
    std::uint32_t stepCount = 0; ///< Fixed steps run in this race.

    std::size_t cupRound = 0;
    PerBoat<float> cupTime{};
    PerBoat<int> cupPoints{};
    bool newBest = false;

    bool seedEntry = false;
    std::uint32_t typedSeed = 0;
    std::size_t typedDigits = 0;
    std::string_view toastText; ///< Always a static text.
    float toastTimer = 0;
    PerBoat<bool> inBoatCamera{};

    Point pointer{-1, -1};
    std::array<bool, keyCount> keyDown{};
    std::array<PadState, padSlotCount> pads{};
    Inputs phoneControls{};
    std::size_t phonesConnected = 0;
    Inputs pendingPresses{}; ///< Buttons pressed since the last fixed step, so that no tap is lost.

    /// Counting down or racing: the phases in which the boats are the players' to drive.
    constexpr bool underWay() const { return phase == Phase::countdown || phase == Phase::racing; }
    bool operator==(const GameState&) const = default;
};

/// Forgets the toast, the unsimulated time and the pending presses. Part of every change of phase.
void resetStepInputs(GameState& state);

/// Lets go of every key, pad control and pending press. Pads stay connected.
void clearHeldInputs(GameState& state);

} // namespace kestrovane
