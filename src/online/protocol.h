#pragma once

#include "base/fixed_text.h"
#include "online/room.h"
#include "platform/http_client.h"

// A room request is one POST of JSON, answered with a status and, when that is 200, with the room in JSON.

namespace kestrovane {

/// Twice the longest body, which is the host's sync.
using RequestBody = FixedText<2048>;

RequestBody writeRequestBody(const RoomRequest& request);

/// What the server's answer to `request`, or the lack of one, means for the player.
RoomResult readRoomResult(const RoomRequest& request, const HttpAnswer& answer);

/// The whole exchange. Blocks until it ends or `http` is cancelled.
RoomResult postRoomRequest(HttpClient& http, std::string_view origin, const RoomRequest& request);

} // namespace kestrovane
