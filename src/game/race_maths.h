#pragma once

#include <algorithm>
#include <cmath>

// Every machine in a room must compute the same race, so throughout the simulation the grouping of a formula is as
// much a part of the protocol as its constants.

namespace kestrovane {

/// Computed in double and rounded once, because the single-precision functions differ between C libraries.
inline float portableSin(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

/// As `portableSin`.
inline float portableAtan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

/// 1 or -1, never 0: a negative zero counts as negative.
inline float signOf(float value) {
    return std::copysign(1.0F, value);
}

constexpr float squared(float value) {
    return value * value;
}

/// Runs a timer down, no further than to 0.
constexpr void runDown(float& timer, float seconds) {
    timer = std::max(timer - seconds, 0.0F);
}

/// Lifts `value` to `least` unless it is already there.
constexpr void raiseTo(float& value, float least) {
    value = std::max(value, least);
}

} // namespace kestrovane
