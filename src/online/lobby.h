#pragma once

#include "base/input_event.h"
#include "online/lobby_buttons.h"

// What the player can do in the lobby. The code cannot be changed or sent from a room or while a request is in flight.

namespace kestrovane {

/// Routes a key, a pad button or a stick to the open screen, and ignores every other event.
void handleLobbyEvent(OnlineContext online, const InputEvent& event);

/// Presses the button under the cursor.
void activateLobbyButton(OnlineContext online);

void lobbyBack(OnlineContext online);

/// `character` is an upper-case letter or a digit.
void typeCodeChar(OnlineContext online, char character);

void eraseCodeChar(OnlineContext online);

/// Takes the code from a code or an invite link on the clipboard.
void pasteInvite(OnlineContext online);

/// Creates a room on the selected river, or joins the one whose code was typed.
void startOnlineRequest(OnlineContext online, RoomOp op);

/// Joins the room that a code or an invite link from the command line names.
void joinAtStart(OnlineContext online, std::string_view text);

} // namespace kestrovane
