#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrovane {

/// In the order of the keypad. I, O, 0 and 1 are left out because they are mistaken for one another.
constexpr std::string_view roomCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::size_t roomCodeLength = 6;

/// Upper case, from `roomCodeAlphabet`.
using RoomCode = std::array<char, roomCodeLength>;

template <std::size_t Length>
constexpr std::string_view textOf(const std::array<char, Length>& characters) {
    return {characters.data(), Length};
}

/// The code that is the whole of `text`, in either case.
std::optional<RoomCode> parseRoomCode(std::string_view text);

} // namespace kestrovane
