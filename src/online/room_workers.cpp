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
        return supervisor_.start();
    }

    bool completed() const override { return supervisor_.idle(); }

    void cancel() override { http_.cancel(); }

    RoomResult await() override {
        supervisor_.await();
        return result_;
    }

    RoomResult run(const RoomRequest& request) override {
        prepare(request);
        runRoomRequest();
        return result_;
    }

private:
    void prepare(const RoomRequest& request) {
        request_ = request;
        http_.resume();
    }

    void runRoomRequest() {
        if (failed(exchange_.start()) || !exchange_.awaitUntil(monotonicNs() + deadlineMs(request_.op) * nsPerMs)) {
            http_.cancel();
            exchange_.await();
            result_ = {.kind = RoomResultKind::unreachable};
        }
    }

    std::string_view origin_;
    HttpClient http_;

    // These two belong to whichever thread is at work, and pass on with each start and each await.
    RoomRequest request_;
    RoomResult result_;

    // Last, so that the threads end before anything that they use.
    Worker exchange_{[this] { result_ = postRoomRequest(http_, origin_, request_); }};
    Worker supervisor_{[this] { runRoomRequest(); }};
};

} // namespace

std::unique_ptr<RoomCourier> makeRoomWorkers(std::string_view origin) {
    return std::make_unique<RoomWorkers>(origin);
}

} // namespace kestrovane
