#include "online/room_workers.h"

#include "online/protocol.h"
#include "online/worker.h"
#include "platform/clock.h"

namespace kestrovane {
namespace {

class RoomWorkers final : public RoomCourier {
public:
    explicit RoomWorkers(std::string_view origin) : origin_(origin) {}

    ~RoomWorkers() override { http_.cancel(); }

    ErrorCode launch(const RoomRequest& request) override {
        prepare(request);
        return roomTask_.start();
    }

    bool completed() const override { return roomTask_.idle(); }

    void cancel() override { http_.cancel(); }

    RoomResult await() override {
        roomTask_.await();
        return resultSlot_;
    }

    RoomResult run(const RoomRequest& request) override {
        prepare(request);
        runRoomRequest();
        return resultSlot_;
    }

private:
    void prepare(const RoomRequest& request) {
        request_ = request;
        http_.resume();
    }

    /// Starts the exchange and watches over its deadline.
    void runRoomRequest() {
        const std::int64_t deadlineNs = monotonicNs() + deadlineMs(request_.op) * nsPerMs;
        if (failed(exchangeTask_.start()) || !exchangeTask_.awaitUntil(deadlineNs)) {
            http_.cancel();
            exchangeTask_.await();
            resultSlot_ = {.kind = RoomResultKind::unreachable};
        }
    }

    std::string_view origin_;
    HttpClient http_;

    // These two belong to whichever thread is at work, and pass on with each start and each await.
    RoomRequest request_;
    RoomResult resultSlot_;

    // Last, so that the threads end before anything that they use.
    Worker exchangeTask_{[this] { resultSlot_ = postRoomRequest(http_, origin_, request_); }};
    Worker roomTask_{[this] { runRoomRequest(); }};
};

} // namespace

std::unique_ptr<RoomCourier> makeRoomWorkers(std::string_view origin) {
    return std::make_unique<RoomWorkers>(origin);
}

} // namespace kestrovane
