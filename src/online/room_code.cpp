/*
 * Turns text into a room code, raising it to upper case first because the alphabet holds capitals
 * only.
 */
#include "online/room_code.h"

#include "base/ascii.h"

namespace kestrovane {

std::optional<RoomCode> parseRoomCode(std::string_view text) {
    // Checked first, since the transform writes one character into the fixed array for each one in
    // `text`.
    if (text.size() != roomCodeLength) {
        return std::nullopt;
    }
    RoomCode code{};
    std::ranges::transform(text, code.begin(), toUpper);
    if (textOf(code).find_first_not_of(roomCodeAlphabet) != std::string_view::npos) {
        return std::nullopt;
    }
    return code;
}

} // namespace kestrovane
