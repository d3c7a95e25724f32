#pragma once

#include "platform/thread.h"

namespace kestrovane {

/// A mutex in one word. It is held only for short copies, and without contention it never enters the kernel.
class HubLock {
public:
    void lock() {
        std::uint32_t seen = free;
        if (word_.compare_exchange_strong(seen, held, std::memory_order_acquire)) {
            return;
        }
        if (seen == heldWithWaiters) {
            waitOnWord(word_, heldWithWaiters);
        }
        while (word_.exchange(heldWithWaiters, std::memory_order_acquire) != free) {
            waitOnWord(word_, heldWithWaiters);
        }
    }

    void unlock() {
        if (word_.exchange(free, std::memory_order_release) == heldWithWaiters) {
            wakeOne(word_);
        }
    }

private:
    enum State : std::uint32_t { free, held, heldWithWaiters };

    WaitWord word_ = free;
};

} // namespace kestrovane
