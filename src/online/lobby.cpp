/*
 * Carries out what a player does in the lobby: typing, pasting and sending a room code, pressing
 * buttons and going back. Presses are routed by the open screen, and the actions share the
 * session's cursor, screen and typed code. Keypad and pasted invite both fill that code, which
 * `startOnlineRequest` then sends. `busy` guards typing, erasing, pasting and sending, so that
 * these do not alter a code whose request is in flight.
 */
#include "online/lobby.h"

#include "online/invite.h"

namespace kestrovane {
namespace {

constexpr std::size_t maxPasteBytes = 512;

bool busy(OnlineContext online) {
    return online.session.inRoom || online.client.inFlight;
}

void open(OnlineContext online, LobbyScreen screen) {
    openMenuScreen(online.state, online.session, screen);
}

void leave(OnlineContext online) {
    leaveOnlineSession(online, "", SendLeave::yes);
}

/// Opens the keypad, filled in if `text` is an invite. Returns whether it is.
bool takeInvite(OnlineContext online, std::string_view text) {
    const ParsedInvite code = parseInvite(online.client.origin, text);
    if (code) {
        online.session.typedCode = *code;
        online.session.codeLength = roomCodeLength;
    }
    // The keypad opens even for a text that holds no code; the code typed before is then not
    // replaced.
    open(online, LobbyScreen::joinRace);
    return code.has_value();
}

void copyInviteLink(OnlineContext online) {
    const InviteLink link = buildInviteLink(online.client.origin, online.session.room.code);
    if (setClipboardText(online.clipboard, link.cString())) {
        showStatus(online.session, "Invite link copied.", 3);
    } else {
        showStatus(online.session, "Share the six-character room code.", 4);
    }
}

void requestStart(OnlineSession& session, RiverKind river) {
    // While a start is pending, a second press must not replace the river already asked for.
    // Guests get no further than this test.
    if (session.isHost() && !session.startPending) {
        session.startPending = true;
        session.startCourse = river;
        session.pollTimer = 0;
    }
}

void pressMenuButton(OnlineContext online, std::size_t button) {
    if (button == createRoomButton) {
        // No `busy` test is needed here, because `startOnlineRequest` makes its own.
        startOnlineRequest(online, RoomOp::create);
    } else if (!busy(online)) {
        open(online, LobbyScreen::joinRace);
    }
}

void pressKeypadKey(OnlineContext online, std::size_t key) {
    switch (key) {
    case pasteKey: pasteInvite(online); break;
    case deleteKey: eraseCodeChar(online); break;
    case joinKey: startOnlineRequest(online, RoomOp::join); break;
    // Character keys are numbered by their place in `roomCodeAlphabet`, below `pasteKey`, so the
    // key is its own index.
    default: typeCodeChar(online, roomCodeAlphabet[key]); break;
    }
}

void pressRoomButton(OnlineContext online, std::size_t button) {
    OnlineSession& session = online.session;
    // Button 0 leaves on the three room screens, so it is tested before the screen. Button 1
    // differs by screen: copy link, resume or race again.
    if (button == leaveButton) {
        leave(online);
    } else if (session.lobbyScreen == LobbyScreen::raceInProgress) {
        open(online, LobbyScreen::none);
    } else if (session.lobbyScreen == LobbyScreen::afterRace) {
        requestStart(session, riverAfter(session.room.course, button == nextRiverButton ? 1 : 0));
    } else if (button == copyLinkButton) {
        copyInviteLink(online);
    } else {
        requestStart(session, session.room.course);
    }
}

} // namespace

void activateLobbyButton(OnlineContext online) {
    const std::size_t button = online.session.cursor;
    switch (online.session.lobbyScreen) {
    case LobbyScreen::none: break;
    case LobbyScreen::raceOnline: pressMenuButton(online, button); break;
    case LobbyScreen::joinRace: pressKeypadKey(online, button); break;
    case LobbyScreen::raceRoom:
    case LobbyScreen::raceInProgress:
    case LobbyScreen::afterRace: pressRoomButton(online, button); break;
    }
}

void lobbyBack(OnlineContext online) {
    switch (online.session.lobbyScreen) {
    case LobbyScreen::none: break;
    case LobbyScreen::raceOnline: leave(online); break;
    case LobbyScreen::joinRace: busy(online) ? leave(online) : open(online, LobbyScreen::raceOnline); break;
    case LobbyScreen::raceInProgress: open(online, LobbyScreen::none); break;
    // Leaving ends the host's room for everyone, so it takes a second press.
    case LobbyScreen::raceRoom:
    // Going back again just puts the cursor here once more; it takes `activateLobbyButton` to
    // leave.
    case LobbyScreen::afterRace: online.session.cursor = leaveButton; break;
    }
}

void typeCodeChar(OnlineContext online, char character) {
    OnlineSession& session = online.session;
    if (busy(online) || session.codeComplete()) {
        return;
    }
    if (session.lobbyScreen == LobbyScreen::raceOnline) {
        // This comes before the character is checked, so a skipped one such as `O` opens the
        // keypad too.
        open(online, LobbyScreen::joinRace);
    }
    const std::size_t key = roomCodeAlphabet.find(character);
    if (key == std::string_view::npos) {
        showStatus(session, "Room codes skip I, O, 0 and 1.", 3);
        return;
    }
    session.typedCode[session.codeLength++] = character;
    session.savedCursor = key;
    // The sixth character completes the code and moves the cursor to the join key, ready to be
    // pressed.
    session.cursor = session.codeComplete() ? joinKey : key;
    showStatus(session, "", 0);
}

void eraseCodeChar(OnlineContext online) {
    OnlineSession& session = online.session;
    if (!busy(online) && session.codeLength > 0) {
        // The length drops first, so from length 3 the cursor goes to the key of `typedCode[2]`,
        // the character just erased. It stays in the array, beyond the length.
        session.cursor = roomCodeAlphabet.find(session.typedCode[--session.codeLength]);
    }
}

void pasteInvite(OnlineContext online) {
    std::array<char, maxPasteBytes> buffer{};
    // When busy, neither the code nor the status changes. A valid invite is not sent here: the
    // player still has to press join.
    if (!busy(online) && !takeInvite(online, getClipboardText(online.clipboard, buffer))) {
        showStatus(online.session, "Copy a room code or a link from this server.", 4);
    }
}

void startOnlineRequest(OnlineContext online, RoomOp op) {
    OnlineSession& session = online.session;
    const LocalSetup& setup = online.state.setup;
    if (busy(online)) {
        return;
    }
    const bool joining = op == RoomOp::join;
    const RoomRequest request = joining ? RoomRequest{.op = op, .code = session.typedCode}
                                        : RoomRequest{.op = op, .course = setup.river, .seed = setup.seed};
    // For a join the request may hold an incomplete code until here; this test keeps it from being
    // launched.
    if (joining && !session.codeComplete()) {
        showStatus(session, "Enter all six characters.", 3);
    } else if (failed(launchRoomRequest(online.client, request))) {
        showStatus(session, "Online play could not start. Try again.", 5);
    } else {
        showStatus(session, joining ? "Joining room..." : "Creating room...", 10);
    }
}

void joinAtStart(OnlineContext online, std::string_view text) {
    if (takeInvite(online, text)) {
        startOnlineRequest(online, RoomOp::join);
    } else {
        showStatus(online.session, "Check the room code and server.", 5);
    }
}

} // namespace kestrovane
