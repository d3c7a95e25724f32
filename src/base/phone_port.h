#pragma once

#include <cstdint>

namespace kestrovane {

/// Where the game serves phones, and so the port that the title screen and the usage tell the players.
constexpr std::uint16_t phonePort = 8186;

} // namespace kestrovane
