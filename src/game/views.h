#pragma once

#include "game/state.h"

namespace kestrovane {

/// 1, 2 (stacked halves) or 4 (quarters). Only an offline race that is under way splits the screen, and three players
/// get the fourth quarter too.
constexpr std::size_t viewCount(const GameState& state) {
    if (state.net.online || !state.underWay()) {
        return 1;
    }
    return state.setup.players == 3 ? 4 : state.setup.players;
}

/// The boat that a view follows, which is also the boat of the local player with that index.
constexpr std::size_t viewedBoat(const GameState& state, std::size_t view) {
    return state.net.online ? state.net.localSeat : view;
}

/// How many people play on this machine. Online that is one, however many the room holds.
constexpr std::size_t localPlayerCount(const GameState& state) {
    return state.net.online ? 1 : state.setup.players;
}

} // namespace kestrovane
