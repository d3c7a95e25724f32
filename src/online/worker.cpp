/*
 * Runs one fixed job on its own thread, which is created by the first `start` and reused
 * afterwards. A single state word links both sides: `start` sets it to working, the thread sets it
 * back to waiting after the job, and every change wakes those who wait on it.
 */
#include "online/worker.h"

#include "platform/clock.h"

namespace kestrovane {

Worker::~Worker() {
    if (thread_) {
        // The job has to end first: on finishing, the thread sets the state to waiting, which
        // would overwrite an earlier `stopping` and leave the join without an end.
        await();
        enter(stopping);
        joinThread(thread_);
    }
}

ErrorCode Worker::start() {
    if (!thread_) {
        const auto body = [](void* worker) { static_cast<Worker*>(worker)->serve(); };
        const Result<Thread> thread = startThread(body, this, threadStackBytes);
        if (!thread) {
            return ErrorCode::ConcurrencyUnavailable;
        }
        thread_ = *thread;
    }
    enter(working);
    return ErrorCode::None;
}

bool Worker::idle() const {
    return state_ == waiting;
}

void Worker::await() const {
    while (!idle()) {
        waitOnWord(state_, working);
    }
}

bool Worker::awaitUntil(std::int64_t deadlineNs) const {
    while (!idle()) {
        // Worked out anew in each pass, so that waking early does not extend the deadline.
        const std::int64_t leftNs = deadlineNs - monotonicNs();
        if (leftNs <= 0) {
            return false;
        }
        waitOnWord(state_, working, leftNs);
    }
    return true;
}

void Worker::enter(State state) {
    state_ = state;
    wakeAll(state_);
}

void Worker::serve() {
    for (std::uint32_t state = state_; state != stopping; state = state_) {
        if (state == working) {
            job_();
            enter(waiting);
        } else {
            waitOnWord(state_, waiting);
        }
    }
}

} // namespace kestrovane
