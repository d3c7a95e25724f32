#pragma once

#include <cstdint>

namespace kestrovane {

constexpr std::int64_t nsPerMs = 1'000'000;
constexpr std::int64_t nsPerSecond = 1000 * nsPerMs;

/// The monotonic clock, the same on every thread.
std::int64_t monotonicNs();

inline std::int64_t monotonicMs() {
    return monotonicNs() / nsPerMs;
}

void sleepMs(int milliseconds);

} // namespace kestrovane
