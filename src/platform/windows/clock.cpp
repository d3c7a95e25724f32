#include "platform/clock.h"

#include <windows.h>

#include <algorithm>

namespace kestrovane {

std::int64_t monotonicNs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    // Whole seconds are scaled apart from the rest: the plain product overflows a quarter of an hour after boot.
    const std::int64_t seconds = counter.QuadPart / frequency.QuadPart;
    const std::int64_t ticks = counter.QuadPart % frequency.QuadPart;
    return seconds * nsPerSecond + ticks * nsPerSecond / frequency.QuadPart;
}

void sleepMs(int milliseconds) {
    Sleep(static_cast<DWORD>(std::max(milliseconds, 0)));
}

} // namespace kestrovane
