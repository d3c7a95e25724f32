#pragma once

#include "online/session.h"

// The buttons of the lobby's screens, by the values that `OnlineSession::cursor` takes on them.

namespace kestrovane {

// raceOnline
constexpr std::size_t createRoomButton = 0;
constexpr std::size_t joinByCodeButton = 1;

// joinRace: the characters of `roomCodeAlphabet` in rows, and under them a row of three wide keys.
constexpr std::size_t keypadColumns = 8;
constexpr std::size_t pasteKey = roomCodeAlphabet.size();
constexpr std::size_t deleteKey = pasteKey + 1;
constexpr std::size_t joinKey = pasteKey + 2;

// raceRoom, raceInProgress and afterRace all begin with the same button.
constexpr std::size_t leaveButton = 0;
constexpr std::size_t copyLinkButton = 1;
constexpr std::size_t startRaceButton = 2;
constexpr std::size_t resumeButton = 1;
constexpr std::size_t raceAgainButton = 1;
constexpr std::size_t nextRiverButton = 2;

/// How many buttons the open screen offers this player. Those that only the host has come last.
constexpr std::size_t lobbyButtonCount(const OnlineSession& session) {
    switch (session.lobbyScreen) {
    case LobbyScreen::none: return 0;
    case LobbyScreen::raceOnline: return 2;
    case LobbyScreen::joinRace: return joinKey + 1;
    case LobbyScreen::raceRoom: return session.isHost() ? 3 : 2;
    case LobbyScreen::raceInProgress: return 2;
    case LobbyScreen::afterRace: return session.isHost() ? 3 : 1;
    }
    return 0;
}

/// Moves the cursor of the open screen for one of the four arrow keys.
void moveLobbyCursor(OnlineSession& session, Key arrow);

} // namespace kestrovane
