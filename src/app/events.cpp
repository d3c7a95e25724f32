/*
 * Decides who gets each input event. In smoke mode only a change of scene has an effect. Otherwise
 * the lobby's record of Ctrl is updated first; then an open lobby screen takes the event, or a
 * shortcut opens one, or the event goes to the local game. A press that opens a screen is not
 * passed on, so it cannot also act in the game.
 */
#include "app/events.h"

#include "game/local_events.h"
#include "game/smoke_scenes.h"
#include "online/lobby.h"
#include "online/lobby_buttons.h"
#include "ui/lobby_layout.h"

namespace kestrovane {
namespace {

/// The three ways to press one button.
struct Shortcut {
    Key key;
    PadButton padButton;
    Rect rect;

    bool pressedBy(const InputEvent& event) const {
        // The code means a key in one kind of event and a pad control in another, so the kind must
        // be known before it is compared.
        switch (event.kind) {
        case EventKind::keyDown: return event.code == indexOf(key);
        case EventKind::padButtonDown: return padControlOf(event.code) == indexOf(padButton);
        case EventKind::pointerPress: return rect.contains(event.point());
        default: return false;
        }
    }
};

constexpr Shortcut onlineMenu{Key::l, PadButton::leftShoulder, onlineButtonRect};
constexpr Shortcut roomMenu{Key::escape, PadButton::start, roomButtonRect};

/// Ctrl may go down before a lobby screen opens, so the lobby follows it all the time.
void trackLobbyModifiers(OnlineSession& session, const InputEvent& event) {
    const bool isKey = event.kind == EventKind::keyDown || event.kind == EventKind::keyUp;
    // Once the focus is gone the release of Ctrl may never arrive here, and the key would seem
    // held from then on.
    if (event.kind == EventKind::focusLost) {
        session.ctrlHeld = false;
        session.lobbyStickLatch = {};
    } else if (isKey && event.code == indexOf(Key::ctrl)) {
        session.ctrlHeld = event.kind == EventKind::keyDown;
    }
}

bool hitsBackButton(LobbyScreen screen, Point point) {
    // Each back button counts only while its own screen is open.
    return (screen == LobbyScreen::raceOnline && raceOnlineBackRect.contains(point)) ||
           (screen == LobbyScreen::joinRace && joinRaceBackRect.contains(point));
}

void clickInLobby(OnlineContext online, Point point) {
    OnlineSession& session = online.session;
    if (hitsBackButton(session.lobbyScreen, point)) {
        lobbyBack(online);
        return;
    }
    for (std::size_t button = 0; button < lobbyButtonCount(session); ++button) {
        if (lobbyButtonRect(session.lobbyScreen, button).contains(point)) {
            // `activateLobbyButton` is given no index, so the cursor has to be on the clicked
            // button first. The return then keeps the loop from going on with a session that the
            // button may have changed.
            session.cursor = button;
            activateLobbyButton(online);
            return;
        }
    }
}

LobbyScreen screenOpenedBy(const GameState& state, const InputEvent& event) {
    // During seed entry the shortcut is off, and its key goes on to the local game.
    if (state.phase == Phase::title && !state.seedEntry && onlineMenu.pressedBy(event)) {
        return LobbyScreen::raceOnline;
    }
    // Offline, or on the results screen, these presses open no room menu and are left to the local
    // game.
    if (state.net.online && state.phase != Phase::results && roomMenu.pressedBy(event)) {
        return LobbyScreen::raceInProgress;
    }
    return LobbyScreen::none;
}

void handleInLobby(OnlineContext online, const InputEvent& event) {
    switch (event.kind) {
    // The game follows the pointer, the focus and the plugging of pads whichever screen is open.
    case EventKind::pointerMove:
    case EventKind::focusLost:
    case EventKind::padSlot: handleLocalEvent(online.state, event); break;
    case EventKind::pointerPress: clickInLobby(online, event.point()); break;
    default: handleLobbyEvent(online, event); break;
    }
}

} // namespace

void handleEvent(Game& game, const InputEvent& event) {
    if (game.options.smokeMode) {
        if (event.kind == EventKind::smokeScene) {
            setUpSmokeScene(game.state, event.code);
        }
        return;
    }
    trackLobbyModifiers(game.session, event);
    if (game.session.lobbyOpen()) {
        handleInLobby(game.online(), event);
    } else if (const LobbyScreen screen = screenOpenedBy(game.state, event); screen != LobbyScreen::none) {
        openMenuScreen(game.state, game.session, screen);
    } else {
        handleLocalEvent(game.state, event);
    }
}

} // namespace kestrovane
