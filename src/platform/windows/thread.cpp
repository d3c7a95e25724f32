#include "platform/thread.h"

#include "platform/clock.h"

#include <windows.h>

#include <algorithm>
#include <new>

namespace kestrovane {

struct Thread::Record {
    void (*body)(void*);
    void* argument;
    HANDLE handle;
};

namespace {

DWORD WINAPI runThread(void* record) {
    const auto& self = *static_cast<const Thread::Record*>(record);
    self.body(self.argument);
    return 0;
}

void waitOnAddress(const WaitWord& word, std::uint32_t expected, DWORD timeoutMs) {
    static_assert(sizeof(WaitWord) == sizeof expected);
    WaitOnAddress(const_cast<WaitWord*>(&word), &expected, sizeof expected, timeoutMs);
}

} // namespace

Result<Thread> startThread(void (*body)(void*), void* argument, std::size_t stackBytes) {
    auto* const record = new (std::nothrow) Thread::Record{body, argument};
    if (!record) {
        return ErrorCode::OutOfMemory;
    }
    record->handle = CreateThread(nullptr, stackBytes, runThread, record, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!record->handle) {
        const DWORD error = GetLastError();
        delete record;
        return error == ERROR_NOT_ENOUGH_MEMORY ? ErrorCode::OutOfMemory : ErrorCode::Unexpected;
    }
    return Thread{record};
}

void joinThread(Thread& thread) {
    WaitForSingleObject(thread.record->handle, INFINITE);
    CloseHandle(thread.record->handle);
    delete thread.record;
    thread = {};
}

void waitOnWord(const WaitWord& word, std::uint32_t expected) {
    waitOnAddress(word, expected, INFINITE);
}

void waitOnWord(const WaitWord& word, std::uint32_t expected, std::int64_t timeoutNs) {
    if (timeoutNs > 0) {
        // Rounded up, or a caller would spin through the last millisecond before its deadline.
        const std::int64_t timeoutMs = (timeoutNs - 1) / nsPerMs + 1;
        waitOnAddress(word, expected, static_cast<DWORD>(std::min<std::int64_t>(timeoutMs, INFINITE - 1)));
    }
}

void wakeOne(WaitWord& word) {
    WakeByAddressSingle(&word);
}

void wakeAll(WaitWord& word) {
    WakeByAddressAll(&word);
}

} // namespace kestrovane
