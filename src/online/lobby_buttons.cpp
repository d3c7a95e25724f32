/*
 * Works out which button the cursor goes to for an arrow key: the code keypad and the host's room
 * have layouts of their own, and the other screens are a ring of buttons.
 */
#include "online/lobby_buttons.h"

namespace kestrovane {
namespace {

constexpr std::size_t lastCharacterRow = pasteKey - keypadColumns;
constexpr std::size_t wideKeyCount = 3;
constexpr std::size_t columnsPerWideKey = 3;

/// The neighbour of `button` among the `count` buttons from `first` on, whose ends meet.
std::size_t stepAround(std::size_t button, Key arrow, std::size_t first, std::size_t count) {
    const bool backwards = arrow == Key::left || arrow == Key::up;
    // Adding `count - 1` steps back without going below zero in unsigned arithmetic: from the
    // first of 3 buttons, (0 + 2) % 3 = 2 is the last.
    return first + (button - first + (backwards ? count - 1 : 1)) % count;
}

std::size_t stepAlongRow(std::size_t key, Key arrow) {
    // For a wide key this start is `pasteKey` itself, as long as the characters fill whole rows of
    // 8.
    return stepAround(key, arrow, key - key % keypadColumns, key < pasteKey ? keypadColumns : wideKeyCount);
}

std::size_t stepBetweenRows(std::size_t key, Key arrow) {
    const bool up = arrow == Key::up;
    if (key >= pasteKey) {
        return (up ? lastCharacterRow : 0) + (key - pasteKey) * columnsPerWideKey;
    }
    if (up ? key < keypadColumns : key >= lastCharacterRow) {
        // Columns 0 to 2 lead to paste, 3 to 5 to delete, and 6 and 7 to join.
        return pasteKey + key % keypadColumns / columnsPerWideKey;
    }
    return up ? key - keypadColumns : key + keypadColumns;
}

/// The host's copy button sits above the other two.
std::size_t stepInHostsRoom(std::size_t button, Key arrow) {
    switch (arrow) {
    case Key::up: return copyLinkButton;
    case Key::down: return startRaceButton;
    default: return button == leaveButton ? startRaceButton : leaveButton;
    }
}

} // namespace

void moveLobbyCursor(OnlineSession& session, Key arrow) {
    std::size_t& cursor = session.cursor;
    if (session.lobbyScreen == LobbyScreen::joinRace) {
        const bool sideways = arrow == Key::left || arrow == Key::right;
        cursor = sideways ? stepAlongRow(cursor, arrow) : stepBetweenRows(cursor, arrow);
    } else if (session.lobbyScreen == LobbyScreen::raceRoom && session.isHost()) {
        cursor = stepInHostsRoom(cursor, arrow);
    } else if (session.lobbyOpen()) {
        cursor = stepAround(cursor, arrow, 0, lobbyButtonCount(session));
    }
}

} // namespace kestrovane
