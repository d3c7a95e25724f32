#pragma once

#include "phone/http/request_head.h"

#include <cstdint>

namespace kestrovane {

/// Whether a request can only have come from the game's own page, opened by a local address.
///
/// The Host must be "localhost" or a private IPv4 address, with `port`: any other name could be one that a web site
/// has pointed at this machine. The Origin, if there is one, must be that very host.
bool isFromLocalPage(const RequestHead& head, std::uint16_t port);

} // namespace kestrovane
