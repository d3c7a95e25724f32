#pragma once

#include "phone/http/connection_table.h"

#include <cstdint>

namespace kestrovane {

/// Takes in what the connection has received. A request that is now complete is queued as an event, and one that
/// cannot be accepted is refused on the spot.
void readRequestHead(HttpServer& server, Connection& connection, std::int64_t nowNs);

} // namespace kestrovane
