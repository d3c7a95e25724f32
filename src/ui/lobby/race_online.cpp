/*
 * Draws the screen that offers to create a room or to join one by code, under the river and seed
 * of the local setup.
 */
#include "ui/lobby/parts.h"

namespace kestrovane {

void drawRaceOnline(UiList& list, const Lobby& lobby) {
    const LocalSetup& setup = lobby.state.setup;
    panel(list, {297, 188, 686, 424}, 24, uiNavy);
    label(list, "RACE ONLINE", {.x = 340, .y = 219, .size = 39});
    pointerButton(list, raceOnlineBackRect, "Back", 19);
    label(list, formatCourse(setup.river, setup.seed).append("    /    1 - 4 players"),
          {.x = 341, .y = 293, .size = 21, .colour = uiAccent});
    // These two take their boxes from `lobbyButtonRect`, 91 further down per index; Back has a
    // fixed box and no index.
    cursorButton(list, lobby, createRoomButton, "Create room", 27);
    cursorButton(list, lobby, joinByCodeButton, "Join by code", 27);
    statusLine(list, lobby, "Use a room code or paste an invite with Ctrl + V.", {640, 548}, Align::centre);
}

} // namespace kestrovane
