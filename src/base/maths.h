#pragma once

#include <algorithm>
#include <cstddef>
#include <numbers>
#include <type_traits>

// The simulation is built from these, so the order of their operations is part of every race.

namespace kestrovane {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float twoPi = 2 * pi;

/// The upper bound is applied first, so `low` wins when the bounds cross.
constexpr float clamp(float value, float low, float high) {
    return std::max(std::min(value, high), low);
}

constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

/// Eases from 0 to 1 as `t` goes from 0 to 1, and stays there beyond.
constexpr float smoothstep(float t) {
    const float within = clamp01(t);
    return ((3 - 2 * within) * within) * within;
}

constexpr float blend(float from, float to, float amount) {
    return (to - from) * amount + from;
}

/// An enumerator as the index of its row in a table.
template <typename Enum>
constexpr std::size_t indexOf(Enum value) {
    static_assert(std::is_enum_v<Enum>);
    return static_cast<std::size_t>(value);
}

} // namespace kestrovane
