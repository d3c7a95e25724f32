/*
 * Starts and joins POSIX threads and lets them sleep on a 32-bit word through the Linux futex
 * call. A heap-allocated Record carries the body and argument to the new thread, and belongs to
 * the Thread until joinThread frees it.
 */
#include "platform/thread.h"

#include "platform/clock.h"

#include <linux/futex.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <new>

namespace kestrovane {

struct Thread::Record {
    void (*body)(void*);
    void* argument;
    pthread_t handle;
};

namespace {

void* runThread(void* record) {
    // Reads only body and argument, which were set before the thread began; pthread_create may
    // still be storing the handle.
    const auto& self = *static_cast<const Thread::Record*>(record);
    self.body(self.argument);
    return nullptr;
}

void futex(const WaitWord& word, int operation, std::uint32_t value, const timespec* timeout = nullptr) {
    static_assert(sizeof(WaitWord) == sizeof(std::uint32_t));
    // For a wait, the kernel sleeps only if the word still equals the value, so a change made just
    // before is not missed. The result is dropped, so a caller must test the word again after
    // waking.
    syscall(SYS_futex, &word, operation, value, timeout);
}

} // namespace

Result<Thread> startThread(void (*body)(void*), void* argument, std::size_t stackBytes) {
    auto* const record = new (std::nothrow) Thread::Record{body, argument};
    if (!record) {
        return ErrorCode::OutOfMemory;
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    const int error = pthread_create(&record->handle, &attributes, runThread, record);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        delete record;
        return error == EAGAIN || error == ENOMEM ? ErrorCode::OutOfMemory : ErrorCode::Unexpected;
    }
    return Thread{record};
}

void joinThread(Thread& thread) {
    pthread_join(thread.record->handle, nullptr);
    // Freed only after the join, since the running thread reads the record.
    delete thread.record;
    thread = {};
}

void waitOnWord(const WaitWord& word, std::uint32_t expected) {
    futex(word, FUTEX_WAIT_PRIVATE, expected);
}

void waitOnWord(const WaitWord& word, std::uint32_t expected, std::int64_t timeoutNs) {
    if (timeoutNs > 0) {
        // With a billion nanoseconds to the second, 1500000000 becomes 1 second and 500000000
        // nanoseconds.
        const timespec timeout{.tv_sec = timeoutNs / nsPerSecond, .tv_nsec = timeoutNs % nsPerSecond};
        futex(word, FUTEX_WAIT_PRIVATE, expected, &timeout);
    }
}

void wakeOne(WaitWord& word) {
    futex(word, FUTEX_WAKE_PRIVATE, 1);
}

void wakeAll(WaitWord& word) {
    futex(word, FUTEX_WAKE_PRIVATE, INT_MAX);
}

} // namespace kestrovane
