#pragma once

#include "base/result.h"
#include "online/room.h"

namespace kestrovane {

/// Reads the server's JSON answer to `request` and checks that it describes a room in which we have a seat.
/// `WrongVersion` means a snapshot of another size; the other failures, that this is no room server.
Result<RoomAnswer> parseRoomAnswer(const RoomRequest& request, std::string_view json);

} // namespace kestrovane
