/*
 * Writes a room code into a link and finds one in a given text, trying the app link first, then a
 * link whose part before `#` names the given origin, and last a bare code.
 */
#include "online/invite.h"

#include "base/ascii.h"
#include "online/origin.h"

namespace kestrovane {
namespace {

constexpr std::string_view roomParameter = "room=";

/// The first room parameter decides, whatever follows it.
ParsedInvite codeInParameters(std::string_view text) {
    for (Splitter parameters(text, "&"); parameters.hasNext();) {
        if (const std::string_view parameter = parameters.next(); parameter.starts_with(roomParameter)) {
            return parseRoomCode(parameter.substr(roomParameter.size()));
        }
    }
    return std::nullopt;
}

bool namesOrigin(std::string_view text, std::string_view origin) {
    // The link from `buildInviteLink` has a `/` before its `#`, which `parseServerOrigin` drops
    // before the comparison.
    const std::optional<std::string_view> named = parseServerOrigin(text);
    return named && equalsIgnoringCase(*named, origin);
}

} // namespace

InviteLink buildInviteLink(std::string_view origin, const RoomCode& code) {
    return InviteLink("{}/#{}{}&join=1", origin, roomParameter, textOf(code));
}

ParsedInvite parseInvite(std::string_view origin, std::string_view text) {
    const std::string_view invite = trimmed(text, "\t\n\r ");
    if (invite.starts_with(appLinkPrefix)) {
        return codeInParameters(invite.substr(appLinkPrefix.size()));
    }
    if (const Cut link = cutAt(invite, "#"); link.found && namesOrigin(link.before, origin)) {
        return codeInParameters(link.after);
    }
    // A link to a different server also ends up here, whole, and has to fail as a room code.
    return parseRoomCode(invite);
}

} // namespace kestrovane
