/*
 * Lets one request travel at a time: a launch is refused until the previous result has been
 * collected, and collecting asks the courier whether it is done instead of blocking.
 */
#include "online/room_client.h"

#include "online/room_workers.h"

namespace kestrovane {

ErrorCode launchRoomRequest(RoomClient& client, const RoomRequest& request) {
    if (client.inFlight) {
        return ErrorCode::InFlight;
    }
    if (!client.courier) {
        client.courier = makeRoomWorkers(client.origin);
    }
    client.runningOp = request.op;
    const ErrorCode error = client.courier->launch(request);
    // A failed launch leaves nothing to await, so the next call is free to try again.
    client.inFlight = !failed(error);
    return error;
}

std::optional<RoomResult> collectRoomResult(RoomClient& client) {
    if (!client.inFlight || !client.courier->completed()) {
        return std::nullopt;
    }
    client.inFlight = false;
    return client.courier->await();
}

} // namespace kestrovane
