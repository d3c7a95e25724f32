/*
 * Draws the room before and during a race, and the lobby's buttons under the results. What it
 * shows is read from the session: `lobbyScreen` tells a running race from a waiting room, and
 * `isHost` decides who can start a race and who is told to wait. `cursorButton` turns a button's
 * index into a box according to the open screen, so the same leave button lands in a different
 * place after the race.
 */
#include "ui/lobby/parts.h"

namespace kestrovane {
namespace {

using enum Align;

bool inProgress(const OnlineSession& session) {
    return session.lobbyScreen == LobbyScreen::raceInProgress;
}

// The player's own seat is tested first, so a host reads "You" on its own card. An empty seat in a
// running race is "Away" below `humans` and "CPU" from there on: with 3 humans, an empty seat 2 is
// "Away" and an empty seat 3 "CPU".
std::string_view seatWord(const OnlineSession& session, std::size_t seat) {
    const RoomAnswer& room = session.room;
    if (room.players[seat]) {
        if (seat == room.seat) {
            return "You";
        }
        return seat == hostSeat ? "Host" : "Ready";
    }
    if (inProgress(session)) {
        return seat < room.humans ? "Away" : "CPU";
    }
    return "Open";
}

std::string_view roomHint(const OnlineSession& session) {
    if (inProgress(session)) {
        return session.isHost() ? "Ending the room closes the race for everyone."
                                : "The race continues while this menu is open.";
    }
    if (!session.isHost()) {
        return "Waiting for the host to start.";
    }
    return session.room.humans == boatCount ? "All four boats are ready."
                                            : "Share the code with friends. CPU racers fill open seats.";
}

void drawHeader(UiList& list, const OnlineSession& session) {
    const std::size_t seat = session.room.seat;
    label(list, inProgress(session) ? "RACE IN PROGRESS" : "RACE ROOM", {.x = 314, .y = 180, .size = 36});
    label(list, TextLine("{}   /   {}", humanNames[seat], session.isHost() ? "Host" : "You"),
          {.x = 966, .y = 190, .size = 22, .colour = seatColours[seat], .align = right, .weight = Weight::medium});
    label(list, textOf(session.room.code), {.x = 314, .y = 239, .size = 58, .colour = uiAccent, .tracking = 6});
}

void drawSeatCard(UiList& list, const OnlineSession& session, std::size_t seat) {
    const bool taken = session.room.players[seat];
    // Cards are 154 wide with gaps of 12, so seat 3 starts at 812 and ends at 966, where the
    // header's right-aligned text ends too.
    const float x = 314 + 166 * static_cast<float>(seat);
    if (seat == session.room.seat) {
        // The seat's colour goes down first and is 2 larger on each side, so that the card on top
        // leaves only a rim of it.
        panel(list, {x - 2, 337, 158, 99}, 14, seatColours[seat]);
    }
    panel(list, {x, 339, 154, 95}, 12, taken ? uiButton : 0x0d293d);
    label(list, humanNames[seat],
          {.x = x + 77, .y = 350, .size = 26, .colour = taken ? seatColours[seat] : uiMuted, .align = centre});
    label(list, seatWord(session, seat),
          {.x = x + 77, .y = 390, .size = 19, .colour = taken ? uiInk : uiMuted, .align = centre});
}

void drawLeaveButton(UiList& list, const Lobby& lobby) {
    cursorButton(list, lobby, leaveButton, lobby.session.isHost() ? "End room" : "Leave room", 22);
}

void drawWayOn(UiList& list, const Lobby& lobby) {
    if (inProgress(lobby.session)) {
        cursorButton(list, lobby, resumeButton, "Resume", 23);
    } else if (lobby.session.isHost()) {
        cursorButton(list, lobby, startRaceButton, "Start race", 23);
    } else {
        // Centred on the box in which the host has its start button.
        label(list, "Waiting for host...", {.x = 776, .y = 558, .size = 22, .colour = uiAccent, .align = centre});
    }
}

} // namespace

void drawRoom(UiList& list, const Lobby& lobby) {
    const OnlineSession& session = lobby.session;
    panel(list, {270, 151, 740, 498}, 24, uiNavy);
    drawHeader(list, session);
    // `lobbyButtonRect` has no box for this button during a race and would return the one that
    // Resume uses.
    if (!inProgress(session)) {
        cursorButton(list, lobby, copyLinkButton, "Copy link", 22);
    }
    for (std::size_t seat = 0; seat < boatCount; ++seat) {
        drawSeatCard(list, session, seat);
    }
    label(list, formatCourse(session.room.course, session.room.seed), {.x = 314, .y = 455, .size = 23});
    statusLine(list, lobby, roomHint(session), {314, 493}, left);
    drawLeaveButton(list, lobby);
    drawWayOn(list, lobby);
}

// There is no status line here; `drawLobbyOverlay` adds a toast instead.
void drawAfterRace(UiList& list, const Lobby& lobby) {
    drawLeaveButton(list, lobby);
    if (lobby.session.isHost()) {
        cursorButton(list, lobby, raceAgainButton, "Race again", 22);
        cursorButton(list, lobby, nextRiverButton, "Next river", 22);
    } else {
        label(list, "Waiting for the host...", {.x = 777, .y = 625, .size = 23, .colour = uiAccent, .align = centre});
    }
}

} // namespace kestrovane
