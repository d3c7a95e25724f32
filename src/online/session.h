#pragma once

#include "online/room_client.h"
#include "platform/clipboard.h"

// The lobby and the room that the player is in. Main thread only.

namespace kestrovane {

enum class LobbyScreen : std::uint8_t { none, raceOnline, joinRace, raceRoom, raceInProgress, afterRace };

struct OnlineSession {
    LobbyScreen lobbyScreen = LobbyScreen::none;
    std::size_t cursor = 0; ///< The selected button of the open screen; see lobby_buttons.h.
    bool ctrlHeld = false;
    std::array<bool, 2> lobbyStickLatch{}; ///< Per axis: the left stick has moved the cursor and must come back.

    RoomCode typedCode{' ', ' ', ' ', ' ', ' ', ' '};
    std::size_t codeLength = 0;
    std::size_t savedCursor = 0; ///< The key of the character typed last.

    std::string_view statusText; ///< Always a static text.
    float statusTimer = 0;       ///< The status shows while this is above 0.

    bool inRoom = false;
    RoomAnswer room;         ///< The last answer.
    float pollTimer = 0;     ///< Seconds until the next sync or start is due.
    float sinceAnswer = 0;   ///< Seconds.
    float sinceSnapshot = 0; ///< Seconds since the last valid one.

    bool startPending = false; ///< The host has asked for a race on `startCourse`.
    RiverKind startCourse = RiverKind::alpine;

    bool leavePending = false;                ///< The player left while a request was in flight.
    std::optional<RoomRequest> deferredLeave; ///< Goes out when that request has ended.

    constexpr bool lobbyOpen() const { return lobbyScreen != LobbyScreen::none; }
    constexpr bool codeComplete() const { return codeLength == roomCodeLength; }
    constexpr bool isHost() const { return inRoom && room.seat == hostSeat; }
};

/// The records that online play works on. Passed by value.
struct OnlineContext {
    GameState& state;
    OnlineSession& session;
    RoomClient& client;
    const Clipboard& clipboard;
};

/// Opens a lobby screen, or closes it for `none`. Lets go of held inputs and pauses an offline race.
void openMenuScreen(GameState& state, OnlineSession& session, LobbyScreen screen);

constexpr float failureStatusSeconds = 6;

/// `text` must be static.
void showStatus(OnlineSession& session, std::string_view text, float seconds);

/// Once per frame: acts on the result of a finished request, and launches the next when it is due.
void tickOnlineSession(OnlineContext online, float seconds);

enum class SendLeave : bool { no, yes };

/// Ends the session and gives the local game back. With a `reason`, a static text, the online menu opens to show it.
void leaveOnlineSession(OnlineContext online, std::string_view reason, SendLeave sendLeave);

/// Launches the deferred leave, if there is one, unless it must still wait for a request in flight.
void sendDeferredLeave(OnlineSession& session, RoomClient& client);

/// At exit: ends the request in flight and gives up the seat. Waits for two leave requests at most.
void closeRoomClient(RoomClient& client, const OnlineSession& session);

} // namespace kestrovane
