/*
 * Measures frames in performance counter ticks and sleeps away spare time. beginFrame moves the
 * stamp that capFrameRate measures from, so the cap belongs after the frame's work and before the
 * next beginFrame.
 */
#include "platform/frame_clock.h"

#include <cmath>

namespace kestrovane {
namespace {

constexpr double cappedFrameMs = 1000.0 / 60;
constexpr Uint32 hiddenTickMs = 40;

double secondsIntoFrame(const FrameClock& clock, std::uint64_t now) {
    // Subtracts whole ticks before converting, so a large counter value costs no precision.
    return static_cast<double>(now - clock.frameStart) / clock.ticksPerSecond;
}

} // namespace

FrameClock startFrameClock(const PlatformState& platform) {
    return {platform.sdl.GetPerformanceCounter(), static_cast<double>(platform.sdl.GetPerformanceFrequency())};
}

float beginFrame(const PlatformState& platform, FrameClock& clock) {
    const std::uint64_t now = platform.sdl.GetPerformanceCounter();
    const double seconds = secondsIntoFrame(clock, now);
    clock.frameStart = now;
    return static_cast<float>(seconds);
}

void capFrameRate(const PlatformState& platform, const FrameClock& clock) {
    if (platform.vsyncOk) {
        return;
    }
    const double leftMs = cappedFrameMs - 1000 * secondsIntoFrame(clock, platform.sdl.GetPerformanceCounter());
    // A frame that took 10 ms leaves about 6.67, rounded to a sleep of 7. A late frame gives a
    // negative rest, which must not reach the unsigned cast.
    if (leftMs > 0) {
        platform.sdl.Delay(static_cast<Uint32>(std::lround(leftMs)));
    }
}

void sleepWhileHidden(const PlatformState& platform) {
    platform.sdl.Delay(hiddenTickMs);
}

} // namespace kestrovane
