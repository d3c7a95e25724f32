/*
 * Draws the lobby page for entering a room code: a row of slots for the typed characters over an
 * on-screen keypad. It only displays the session's code and the lobby's cursor and changes
 * neither.
 */
#include "ui/lobby/parts.h"

namespace kestrovane {
namespace {

void drawCodeSlot(UiList& list, const OnlineSession& session, std::size_t slot) {
    // Slots are 92 wide and 104 apart, which leaves gaps of 12.
    const float x = 334 + 104 * static_cast<float>(slot);
    panel(list, {x, 202, 92, 76}, 10, uiButton);
    if (slot < session.codeLength) {
        label(list, textOf(session.typedCode).substr(slot, 1),
              {.x = x + 46, .y = 210, .size = 47, .colour = uiAccent, .align = Align::centre});
    } else {
        // The gold dash marks where the next character goes. With two typed, slots 0 and 1 show
        // them, slot 2 is gold and the rest are muted; a full code has no dash.
        panel(list, {x + 30, 250, 32, 4}, 2, slot == session.codeLength ? uiGold : uiMuted);
    }
}

void drawKeypad(UiList& list, const Lobby& lobby) {
    for (std::size_t key = 0; key < roomCodeAlphabet.size(); ++key) {
        // A character's index in the alphabet is also its key number, so pasteKey, deleteKey and
        // joinKey must stay clear of those indices.
        cursorButton(list, lobby, key, roomCodeAlphabet.substr(key, 1), 24);
    }
    cursorButton(list, lobby, pasteKey, "Paste link", 21);
    cursorButton(list, lobby, deleteKey, "Delete", 21);
    cursorButton(list, lobby, joinKey, "Join room", 21);
}

} // namespace

void drawJoinRace(UiList& list, const Lobby& lobby) {
    panel(list, {289, 82, 702, 620}, 24, uiNavy);
    label(list, "JOIN A RACE", {.x = 334, .y = 110, .size = 35});
    pointerButton(list, joinRaceBackRect, "Back", 19);
    caption(list, "ROOM CODE", {335, 177}, uiMuted);
    for (std::size_t slot = 0; slot < roomCodeLength; ++slot) {
        drawCodeSlot(list, lobby.session, slot);
    }
    drawKeypad(list, lobby);
    statusLine(list, lobby, "D-pad to move     A to select     X to delete     B to go back", {640, 640},
               Align::centre);
}

} // namespace kestrovane
