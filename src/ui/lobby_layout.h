#pragma once

#include "base/canvas.h"
#include "online/session.h"

// Where the lobby's buttons are. The overlay draws these rectangles and clicks are tested against them.

namespace kestrovane {

constexpr Rect onlineButtonRect{801, 30, 226, 60}; ///< On the title screen.
constexpr Rect roomButtonRect{561, 24, 158, 46};   ///< In an online race.
constexpr Rect raceOnlineBackRect{834, 220, 106, 46};
constexpr Rect joinRaceBackRect{840, 112, 106, 46};

/// The button that `OnlineSession::cursor` calls `button` on `screen`. With no screen open it is empty.
Rect lobbyButtonRect(LobbyScreen screen, std::size_t button);

} // namespace kestrovane
