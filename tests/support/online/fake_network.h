#pragma once

#include "base/random.h"
#include "online/protocol.h"
#include "online/room_client.h"
#include "room_server/room_service.h"

#include <limits>

namespace kestrovane {

/// The stand-in server behind a poor connection, on a clock that moves only when it is told to.
struct FakeNetwork {
    static constexpr double longestDelay = 0.3; ///< Each way.

    explicit FakeNetwork(std::uint32_t seed) : random(seed), server(seed) {}

    Random random;
    standin::RoomService server;
    float lossRate = 0.01F; ///< Each way.
    double now = 0;
    double downUntil = 0; ///< Connections are refused before this time.
    int losses = 0;

    /// When something that is sent now arrives: never, if it is lost.
    double arrivalTime() {
        if (random.draw() < lossRate) {
            ++losses;
            return std::numeric_limits<double>::infinity();
        }
        return now + longestDelay * static_cast<double>(random.draw());
    }
};

/// Carries the real bodies over a `FakeNetwork`, without threads.
class FakeCourier final : public RoomCourier {
public:
    explicit FakeCourier(FakeNetwork& network) : network_(network) {}

    ErrorCode launch(const RoomRequest& request) override {
        request_ = request;
        reply_.reset();
        arrival_ = network_.arrivalTime();
        deadline_ = network_.now + static_cast<double>(deadlineMs(request.op)) / 1000;
        return ErrorCode::None;
    }

    /// Hands the request to the server once it is there.
    void deliver() {
        if (reply_ || !arrived()) {
            return;
        }
        if (network_.now < network_.downUntil) {
            cancel();
        } else {
            serve();
            arrival_ = network_.arrivalTime();
        }
    }

    bool completed() const override { return (reply_ && arrived()) || network_.now >= deadline_; }

    void cancel() override {
        arrival_ = std::numeric_limits<double>::infinity();
        deadline_ = network_.now;
    }

    RoomResult await() override {
        return reply_ && arrived() ? readReply() : readRoomResult(request_, {.failure = HttpFailure::noAnswer});
    }

    RoomResult run(const RoomRequest& request) override {
        request_ = request;
        serve();
        return readReply();
    }

private:
    bool arrived() const { return network_.now >= arrival_; }
    void serve() { reply_ = network_.server.handle(writeRequestBody(request_), network_.now); }
    RoomResult readReply() const { return readRoomResult(request_, {.status = reply_->status, .body = reply_->body}); }

    FakeNetwork& network_;
    RoomRequest request_;
    std::optional<standin::Reply> reply_;
    double arrival_ = std::numeric_limits<double>::infinity(); ///< Of the request, and then of its reply.
    double deadline_ = 0;
};

/// For a client whose courier is a `FakeCourier`, once a frame.
inline void deliver(RoomClient& client) {
    static_cast<FakeCourier&>(*client.courier).deliver();
}

} // namespace kestrovane
