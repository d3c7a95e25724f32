#pragma once

#include "base/result.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace kestrovane {

/// A thread that was started and must be joined exactly once.
struct Thread {
    struct Record;
    Record* record = nullptr;

    explicit operator bool() const { return record != nullptr; }
};

/// The stack of every thread the game starts; they keep their buffers on it.
constexpr std::size_t threadStackBytes = std::size_t{16} << 20;

/// Runs `body(argument)` on a new thread. Fails with `OutOfMemory` or `Unexpected`.
Result<Thread> startThread(void (*body)(void*), void* argument, std::size_t stackBytes);

/// Waits for the thread to end and leaves `thread` empty.
void joinThread(Thread& thread);

/// A word that threads can sleep on.
using WaitWord = std::atomic<std::uint32_t>;

/// Sleeps while the word holds `expected`, until it is woken. May return early, so look at the word again.
void waitOnWord(const WaitWord& word, std::uint32_t expected);

/// As `waitOnWord`, but no longer than `timeoutNs`.
void waitOnWord(const WaitWord& word, std::uint32_t expected, std::int64_t timeoutNs);

void wakeOne(WaitWord& word);
void wakeAll(WaitWord& word);

} // namespace kestrovane
