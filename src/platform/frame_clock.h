#pragma once

#include "platform/state.h"

#include <cstdint>

namespace kestrovane {

/// Times the frame loop on SDL's performance counter.
struct FrameClock {
    std::uint64_t frameStart = 0;
    double ticksPerSecond = 1;
};

FrameClock startFrameClock(const PlatformState& platform);

/// Stamps a new frame and returns the seconds since the previous stamp, sleeps included.
float beginFrame(const PlatformState& platform, FrameClock& clock);

/// Without vsync, sleeps for what is left of the frame's sixtieth of a second.
void capFrameRate(const PlatformState& platform, const FrameClock& clock);

/// The rest between two ticks while there is nothing to draw on.
void sleepWhileHidden(const PlatformState& platform);

} // namespace kestrovane
