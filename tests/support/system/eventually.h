#pragma once

#include "base/function_ref.h"
#include "platform/clock.h"

namespace kestrovane {

/// Whether the condition comes true before even a very busy machine has had time enough.
inline bool eventually(FunctionRef<bool()> condition) {
    const std::int64_t deadline = monotonicMs() + 60'000;
    while (!condition()) {
        if (monotonicMs() > deadline) {
            return false;
        }
        sleepMs(2);
    }
    return true;
}

} // namespace kestrovane
