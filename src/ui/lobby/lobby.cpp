/*
 * Draws the online lobby over the game's picture. A call reduces the session and the client to one
 * status text, bundles it with the state and session in a `Lobby` that lives only for that call,
 * and hands this to the drawing function of the open screen. With no screen open, and after the
 * race, the status appears as a toast instead, but only while the player is in a room.
 */
#include "ui/lobby/lobby.h"

#include "ui/lobby/parts.h"

namespace kestrovane {
namespace {

constexpr float reconnectingAfterSeconds = 2.2F;
constexpr float hostSilentAfterSeconds = 1.6F;

// A nonzero `round` counts as racing until the after-race screen opens. The host is left out, as
// it has nobody to wait for.
bool missesHost(const OnlineSession& session) {
    const bool racing = session.room.round != 0 && session.lobbyScreen != LobbyScreen::afterRace;
    return racing && !session.isHost() && session.sinceSnapshot > hostSilentAfterSeconds;
}

// The order of the tests sets the priority: a guest in a race with `sinceAnswer` 2.3 and
// `sinceSnapshot` 1.8 reads "Reconnecting...", but with 2.0 and 1.8 "Waiting for the host...".
// `statusText` gets its turn only when none of the conditions above holds.
std::string_view lobbyStatus(const OnlineSession& session, const RoomClient& client) {
    if (session.inRoom) {
        if (session.sinceAnswer > reconnectingAfterSeconds) {
            return "Reconnecting...";
        }
        if (missesHost(session)) {
            return "Waiting for the host...";
        }
        if (session.startPending) {
            return "Starting race...";
        }
    } else if (session.leavePending || (client.inFlight && client.runningOp == RoomOp::leave)) {
        return "Leaving previous room...";
    }
    return session.statusTimer > 0 ? session.statusText : "";
}

void drawWayIn(UiList& list, const GameState& state) {
    if (state.phase == Phase::title && !state.seedEntry) {
        panel(list, onlineButtonRect, buttonRadius, list.hovers(onlineButtonRect) ? uiInk : uiAccent);
        label(list, "Online", {.x = 825, .y = 44, .size = 25, .colour = uiNavy});
        label(list, "L  /  LB",
              {.x = 1005, .y = 49, .size = 17, .colour = uiNavy, .align = Align::right, .weight = Weight::medium});
    } else if (state.net.online) {
        pointerButton(list, roomButtonRect, "Room    Esc", 18);
    }
}

/// Tells the status where no screen has a line for it.
void statusToast(UiList& list, const Lobby& lobby, float y) {
    if (lobby.session.inRoom && !lobby.status.empty()) {
        panel(list, {441, y, 398, 52}, 12, uiNavy);
        label(list, lobby.status, {.x = 640, .y = y + 11, .size = 22, .colour = uiGold, .align = Align::centre});
    }
}

} // namespace

void drawLobbyOverlay(UiList& list, const GameState& state, const OnlineSession& session, const RoomClient& client) {
    const Lobby lobby{state, session, lobbyStatus(session, client)};
    // The after-race buttons belong to the results screen, which dims the background itself.
    if (session.lobbyOpen() && session.lobbyScreen != LobbyScreen::afterRace) {
        dim(list, translucent(0x051729, 175));
    }
    switch (session.lobbyScreen) {
    case LobbyScreen::none:
        drawWayIn(list, state);
        statusToast(list, lobby, 150);
        break;
    case LobbyScreen::raceOnline: drawRaceOnline(list, lobby); break;
    case LobbyScreen::joinRace: drawJoinRace(list, lobby); break;
    case LobbyScreen::raceRoom:
    case LobbyScreen::raceInProgress: drawRoom(list, lobby); break;
    case LobbyScreen::afterRace:
        drawAfterRace(list, lobby);
        statusToast(list, lobby, 728);
        break;
    }
}

} // namespace kestrovane
