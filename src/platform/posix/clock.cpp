/*
 * Reads steady_clock, which changes to the wall time cannot move backwards, and suspends the
 * calling thread.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace kestrovane {

std::int64_t monotonicNs() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void sleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace kestrovane
