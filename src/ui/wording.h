#pragma once

#include "base/fixed_text.h"
#include "game/state.h"

// The names and the forms of numbers that the screens share.

namespace kestrovane {

/// Room for the longest line of any screen.
using TextLine = FixedText<128>;

struct ControlKeys {
    std::string_view paddle;
    std::string_view surge;
    std::string_view item;
};

/// By local player.
constexpr PerBoat<ControlKeys> controlKeyNames{{
    {"WASD", "SPACE", "E"},
    {"Arrows", "Shift", "Period"},
    {"IJKL", "O", "U"},
    {"Num 8456", "Num 0", "Num ."},
}};

constexpr PerBoat<std::string_view> humanNames{"P1", "P2", "P3", "P4"};
constexpr PerBoat<std::string_view> cpuNames{"Rio", "Scout", "Sunny", "Echo"};

/// From first place on.
constexpr PerBoat<std::string_view> placeNames{"1st", "2nd", "3rd", "4th"};

constexpr bool isHuman(const GameState& state, std::size_t boat) {
    return boat < state.setup.players;
}

constexpr std::string_view displayName(const GameState& state, std::size_t boat) {
    return isHuman(state, boat) ? humanNames[boat] : cpuNames[boat];
}

std::string_view riverName(RiverKind river);

/// "Gator Bend    /    #004711"
TextLine formatCourse(RiverKind river, std::uint32_t seed);

/// m:ss.hh, cut off as a stopwatch does. A negative time reads as zero.
TextLine formatRaceTime(float seconds);

/// Rounds halves away from zero, as the race does; the formatter by itself would round them to even.
TextLine formatNumber(float value, int fractionDigits = 0);

} // namespace kestrovane
