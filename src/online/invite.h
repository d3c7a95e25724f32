#pragma once

#include "base/fixed_text.h"
#include "online/room_code.h"

namespace kestrovane {

/// Begins a link that opens the game itself.
constexpr std::string_view appLinkPrefix = "kestrovane://join?";

using InviteLink = FixedText<351>;

InviteLink buildInviteLink(std::string_view origin, const RoomCode& code);

using ParsedInvite = std::optional<RoomCode>;

/// The code in a bare code, an app link or a link to `origin`. A link to another server holds none.
ParsedInvite parseInvite(std::string_view origin, std::string_view text);

} // namespace kestrovane
