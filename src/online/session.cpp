/*
 * Moves the player between lobby screens and out of a room, and sees to it that a seat given up is
 * reported to the server. Since the client carries one request at a time, a leave may have to wait
 * in `deferredLeave` until the one in flight has ended. At exit nothing can be put off, so the
 * same debt is settled by blocking calls.
 */
#include "online/session.h"

#include "game/flow.h"
#include "online/lobby_buttons.h"
#include "online/online_race.h"

#include <utility>

namespace kestrovane {
namespace {

std::size_t firstCursor(const OnlineSession& session) {
    switch (session.lobbyScreen) {
    case LobbyScreen::none:
    case LobbyScreen::raceOnline: return createRoomButton;
    // With all six characters typed the cursor goes to the join key, otherwise back to where
    // typing stopped.
    case LobbyScreen::joinRace: return session.codeComplete() ? joinKey : session.savedCursor;
    case LobbyScreen::raceRoom: return session.isHost() ? startRaceButton : copyLinkButton;
    case LobbyScreen::raceInProgress: return resumeButton;
    case LobbyScreen::afterRace: return session.isHost() ? raceAgainButton : leaveButton;
    }
    return 0;
}

/// Outside a room, the seat given up earlier may still be waiting for its leave request.
std::optional<RoomRequest> leaveOwed(const OnlineSession& session) {
    return session.inRoom ? requestFrom(session.room, RoomOp::leave) : session.deferredLeave;
}

} // namespace

void openMenuScreen(GameState& state, OnlineSession& session, LobbyScreen screen) {
    clearHeldInputs(state);
    pauseRace(state);
    session.lobbyScreen = screen;
    session.cursor = firstCursor(session);
    session.lobbyStickLatch = {};
    // A status of the screen before is dropped here, so a caller with something to say must call
    // `showStatus` afterwards.
    showStatus(session, "", 0);
}

void showStatus(OnlineSession& session, std::string_view text, float seconds) {
    session.statusText = text;
    session.statusTimer = seconds;
}

void sendDeferredLeave(OnlineSession& session, RoomClient& client) {
    // Set while another request is in flight, so that its result is later used only for leaving.
    session.leavePending = client.inFlight;
    if (session.deferredLeave && !client.inFlight) {
        // Should this fail, the server lets the seat expire.
        launchRoomRequest(client, *session.deferredLeave);
        session.deferredLeave.reset();
    }
}

void leaveOnlineSession(OnlineContext online, std::string_view reason, SendLeave sendLeave) {
    OnlineSession& session = online.session;
    if (sendLeave == SendLeave::yes) {
        // Must come before the room is cleared below, because the request needs its code and
        // token.
        session.deferredLeave = leaveOwed(session);
        sendDeferredLeave(session, online.client);
    }
    session.inRoom = false;
    session.room = {};
    session.startPending = false;
    session.codeLength = 0;
    restoreLocalGame(online.state);
    openMenuScreen(online.state, session, reason.empty() ? LobbyScreen::none : LobbyScreen::raceOnline);
    showStatus(session, reason, failureStatusSeconds);
}

void closeRoomClient(RoomClient& client, const OnlineSession& session) {
    if (!client.courier) {
        return;
    }
    if (std::exchange(client.inFlight, false)) {
        // A leave in flight may run to its own short deadline, as cutting it off could leave the
        // seat taken. The result of any other request no longer matters.
        if (client.runningOp != RoomOp::leave) {
            client.courier->cancel();
        }
        // Needed even after a cancel: the courier takes no new request until the last one has been
        // awaited.
        client.courier->await();
    }
    if (const std::optional<RoomRequest> leave = leaveOwed(session)) {
        client.courier->run(*leave);
    }
    client.courier.reset();
}

} // namespace kestrovane
