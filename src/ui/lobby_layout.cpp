/*
 * Maps a button's index on a lobby screen to its rectangle. An index means something only together
 * with its screen, so a caller must pass the screen it belongs to.
 */
#include "ui/lobby_layout.h"

#include "online/lobby_buttons.h"

namespace kestrovane {
namespace {

constexpr Rect leaveRect{314, 541, 259, 64};
constexpr Rect copyLinkRect{750, 253, 216, 61};
constexpr Rect goOnRect{587, 541, 379, 64};

constexpr float stepped(float first, float pitch, std::size_t steps) {
    return first + pitch * static_cast<float>(steps);
}

// Keys from `pasteKey` on form a bottom row of wide buttons: `pasteKey + 1` gets x 334 + 208 =
// 542. The keys before them fill a grid row by row.
Rect keypadRect(std::size_t key) {
    if (key >= pasteKey) {
        return {stepped(334, 208, key - pasteKey), 554, 196, 59};
    }
    return {stepped(334, 78, key % keypadColumns), stepped(304, 59, key / keypadColumns), 66, 50};
}

} // namespace

Rect lobbyButtonRect(LobbyScreen screen, std::size_t button) {
    switch (screen) {
    case LobbyScreen::none: break;
    case LobbyScreen::raceOnline: return {341, stepped(354, 91, button), 598, 74};
    case LobbyScreen::joinRace: return keypadRect(button);
    case LobbyScreen::raceRoom:
        if (button == copyLinkButton) {
            return copyLinkRect;
        }
        // The room's remaining buttons use the same two boxes as those of a race in progress.
        [[fallthrough]];
    case LobbyScreen::raceInProgress: return button == leaveButton ? leaveRect : goOnRect;
    case LobbyScreen::afterRace: return {stepped(253, 263, button), 604, 250, 74};
    }
    return {};
}

} // namespace kestrovane
