#pragma once

#include <cstddef>

namespace kestrovane {

/// How often this thread has allocated so far.
std::size_t allocationsOnThisThread();

/// How often all threads together have allocated so far.
std::size_t allocationsInProcess();

/// How often `work` allocates on this thread.
template <typename Work>
std::size_t allocationsDuring(Work&& work) {
    const std::size_t before = allocationsOnThisThread();
    work();
    return allocationsOnThisThread() - before;
}

} // namespace kestrovane
