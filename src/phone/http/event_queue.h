#pragma once

#include "platform/socket.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace kestrovane {

enum class CloseReason : std::uint8_t {
    lost = 0, ///< The socket failed, or the peer left without asking anything.
    malformedRequest = 2,
    bodyTooLarge = 3,
    idle = 4,
    answered = 5,
    draining = 6,
    outputStalled = 8,
    slowRequest = 9,
};

/// A connection is opened, may make one request and is closed, and its events are queued in that order.
struct ServerEvent {
    enum class Kind : std::uint8_t { opened = 0, request = 1, closed = 3 };

    Kind kind = Kind::opened;
    std::uint32_t connectionId = 0;
    std::int64_t timeNs = 0;                ///< Of an opening or a request.
    std::size_t requestLength = 0;          ///< Of a request.
    SocketAddress peer;                     ///< Of a request.
    CloseReason reason = CloseReason::lost; ///< Of a closing.
};

class EventQueue {
public:
    static constexpr std::size_t capacity = 64;

    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == capacity; }

    void push(const ServerEvent& event) {
        assert(!full());
        events_[(head_ + count_++) % capacity] = event;
    }

    ServerEvent pop() {
        assert(!empty());
        const ServerEvent event = events_[head_];
        head_ = (head_ + 1) % capacity;
        --count_;
        return event;
    }

    bool mentions(std::uint32_t connectionId) const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (events_[(head_ + i) % capacity].connectionId == connectionId) {
                return true;
            }
        }
        return false;
    }

private:
    std::array<ServerEvent, capacity> events_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

} // namespace kestrovane
