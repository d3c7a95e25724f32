#pragma once

#include "phone/http/connection_table.h"
#include "platform/socket.h"

#include <cstdint>

// The part of the server that touches sockets.

namespace kestrovane {

/// Waits up to 10 ms for the sockets, then accepts, receives and sends whatever they are ready for.
void exchangeTraffic(HttpServer& server, const Listener& listener, std::int64_t nowNs);

} // namespace kestrovane
