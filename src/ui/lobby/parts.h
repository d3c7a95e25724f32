#pragma once

#include "online/lobby_buttons.h"
#include "ui/lobby_layout.h"
#include "ui/widgets.h"
#include "ui/wording.h"

// The lobby's screens and the widgets they share.

namespace kestrovane {

struct Lobby {
    const GameState& state;
    const OnlineSession& session;
    std::string_view status; ///< Empty when there is nothing to tell.
};

/// A button that only the pointer can reach.
void pointerButton(UiList& list, const Rect& box, std::string_view text, std::int16_t size);

/// One of the open screen's buttons, which the cursor can select.
void cursorButton(UiList& list, const Lobby& lobby, std::size_t button, std::string_view text, std::int16_t size);

/// The status, or while there is none a quiet `hint`.
void statusLine(UiList& list, const Lobby& lobby, std::string_view hint, Point at, Align align);

void drawRaceOnline(UiList& list, const Lobby& lobby);
void drawJoinRace(UiList& list, const Lobby& lobby);

/// Before the race and during it.
void drawRoom(UiList& list, const Lobby& lobby);

/// The buttons under the results.
void drawAfterRace(UiList& list, const Lobby& lobby);

} // namespace kestrovane
