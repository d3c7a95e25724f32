#pragma once

#include "online/session.h"
#include "ui/ui_list.h"

namespace kestrovane {

/// Draws the open lobby screen, or else the button that opens one, and the session's status.
void drawLobbyOverlay(UiList& list, const GameState& state, const OnlineSession& session, const RoomClient& client);

} // namespace kestrovane
