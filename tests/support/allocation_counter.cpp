#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace kestrovane {
namespace {

thread_local std::size_t onThisThread = 0;
std::atomic<std::size_t> inProcess = 0;

void countAllocation() {
    ++onThisThread;
    inProcess.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

std::size_t allocationsOnThisThread() {
    return onThisThread;
}

std::size_t allocationsInProcess() {
    return inProcess.load(std::memory_order_relaxed);
}

} // namespace kestrovane

#ifdef KESTROVANE_SANITIZED

// A sanitizer owns the allocator, and reports each allocation through this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { // NOLINT(readability-identifier-naming)
    kestrovane::countAllocation();
}

#else

// The array and non-throwing forms of the standard library forward to these.
void* operator new(std::size_t bytes) {
    kestrovane::countAllocation();
    void* memory = std::malloc(bytes == 0 ? 1 : bytes);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
