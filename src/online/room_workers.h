#pragma once

#include "online/room_client.h"

namespace kestrovane {

/// The courier that reaches the server at `origin` over HTTP, on two threads: one makes the exchange, and the other
/// cancels it at its deadline. `origin` must outlive it.
std::unique_ptr<RoomCourier> makeRoomWorkers(std::string_view origin);

} // namespace kestrovane
