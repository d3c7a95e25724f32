#pragma once

#include "phone/seat.h"

#include <optional>
#include <string_view>

namespace kestrovane {

/// Reads "seat,client,seq,x,z,buttons". In "2,305419896,17,-35,-100,1" P2 holds the stick 35 % left and full forward
/// and presses surge. Nothing when a field is missing, extra, unreadable or out of range.
std::optional<PadPacket> parsePadBody(std::string_view body);

} // namespace kestrovane
