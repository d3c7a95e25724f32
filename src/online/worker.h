#pragma once

#include "platform/thread.h"

#include <functional>

namespace kestrovane {

/// A thread that does its one job whenever it is asked to. Used by one thread at a time, which may read what the job
/// wrote once the worker is idle again.
class Worker {
public:
    explicit Worker(std::function<void()> job) : job_(std::move(job)) {}
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Only while idle. The first call creates the thread, or fails with `ConcurrencyUnavailable`.
    ErrorCode start();

    bool idle() const;
    void await() const;

    /// Whether the job ended before `monotonicNs` reached the deadline.
    bool awaitUntil(std::int64_t deadlineNs) const;

private:
    enum State : std::uint32_t { waiting, working, stopping };

    void enter(State state);
    void serve();

    std::function<void()> job_;
    WaitWord state_ = waiting;
    Thread thread_;
};

} // namespace kestrovane
