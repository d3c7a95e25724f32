#pragma once

#include "base/error.h"
#include "online/room.h"

#include <memory>

// One request to the room server at a time, for which the game never waits. Main thread only.

namespace kestrovane {

/// After this long a request counts as unreachable. A leave gets little time because quitting waits for it.
constexpr std::int64_t deadlineMs(RoomOp op) {
    return op == RoomOp::leave ? 750 : 5000;
}

/// Takes requests to the server and brings their results back, each within its deadline.
class RoomCourier {
public:
    virtual ~RoomCourier() = default;

    /// Returns at once. A request that was launched must be awaited before the next.
    virtual ErrorCode launch(const RoomRequest& request) = 0;

    /// Whether `await` would return at once.
    virtual bool completed() const = 0;

    /// Hurries the launched request to its end.
    virtual void cancel() = 0;

    virtual RoomResult await() = 0;

    /// Carries a request while the caller waits.
    virtual RoomResult run(const RoomRequest& request) = 0;
};

struct RoomClient {
    std::string_view origin;              ///< As `parseServerOrigin` returned it.
    std::unique_ptr<RoomCourier> courier; ///< The first launch makes one with worker threads, if there is none.
    bool inFlight = false;                ///< A request was launched and its result not yet collected.
    RoomOp runningOp = RoomOp::create;    ///< Of the request launched last.
};

/// Fails with `InFlight`, or with `ConcurrencyUnavailable` when no worker can be started.
ErrorCode launchRoomRequest(RoomClient& client, const RoomRequest& request);

/// The result of the request in flight, once, as soon as it is there.
std::optional<RoomResult> collectRoomResult(RoomClient& client);

} // namespace kestrovane
