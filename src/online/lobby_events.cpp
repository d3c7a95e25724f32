/*
 * Turns key, pad and stick events into lobby actions. A pad button with a matching key is
 * translated to it first, so that both devices follow the rules in `pressKey`. The stick moves the
 * cursor directly, one step for a push, and a latch in the session holds back the next step until
 * the stick is near its centre again.
 */
#include "base/maths.h"
#include "online/lobby.h"

#include <cmath>

namespace kestrovane {
namespace {

constexpr float stickFlick = 0.65F;
// Between the two limits nothing changes, so a stick trembling around 0.65 moves the cursor once:
// 0.7 steps, 0.6 keeps the latch, 0.2 releases it.
constexpr float stickCentred = 0.3F;

bool onKeypad(const OnlineSession& session) {
    return session.lobbyScreen == LobbyScreen::joinRace;
}

/// The first menu takes a code too, so that a player can simply start typing.
bool takesCode(const OnlineSession& session) {
    return onKeypad(session) || session.lobbyScreen == LobbyScreen::raceOnline;
}

std::optional<char> characterOf(Key key) {
    if (isBetween(key, Key::a, Key::z) || isBetween(key, Key::digit0, Key::digit9)) {
        // The cast needs letter and digit keys to have the values of their upper-case characters,
        // as `typeCodeChar` expects.
        return static_cast<char>(key);
    }
    if (isBetween(key, Key::keypad0, Key::keypad9)) {
        return static_cast<char>('0' + offsetFrom(Key::keypad0, key));
    }
    return std::nullopt;
}

void enterCode(OnlineContext online, Key key) {
    const std::optional<char> character = characterOf(key);
    // With Ctrl held, other letters are dropped, so that a shortcut does not type into the code.
    if (online.session.ctrlHeld && key == Key::v) {
        pasteInvite(online);
    } else if (!online.session.ctrlHeld && character) {
        typeCodeChar(online, *character);
    }
}

void pressKey(OnlineContext online, Key key) {
    if (key == Key::escape) {
        lobbyBack(online);
    } else if (isBetween(key, Key::left, Key::down)) {
        moveLobbyCursor(online.session, key);
    } else if (key == Key::backspace && onKeypad(online.session)) {
        eraseCodeChar(online);
    } else if (key == Key::enter && onKeypad(online.session)) {
        // Enter sends the code wherever the cursor is, while Space presses the key under it. Pad
        // start and pad A differ in the same way through `keyLike`.
        startOnlineRequest(online, RoomOp::join);
    } else if (key == Key::enter || key == Key::space) {
        activateLobbyButton(online);
    } else if (takesCode(online.session)) {
        enterCode(online, key);
    }
}

std::optional<Key> keyLike(PadButton button) {
    switch (button) {
    case PadButton::a: return Key::space;
    case PadButton::b: return Key::escape;
    case PadButton::x: return Key::backspace;
    case PadButton::start: return Key::enter;
    case PadButton::dpadUp: return Key::up;
    case PadButton::dpadDown: return Key::down;
    case PadButton::dpadLeft: return Key::left;
    case PadButton::dpadRight: return Key::right;
    default: return std::nullopt;
    }
}

void pressPadButton(OnlineContext online, PadButton button) {
    if (const std::optional<Key> key = keyLike(button)) {
        pressKey(online, *key);
    } else if (button == PadButton::y && takesCode(online.session)) {
        pasteInvite(online);
    }
}

void moveStick(OnlineSession& session, PadAxis axis, float value) {
    if (axis != PadAxis::leftX && axis != PadAxis::leftY) {
        return;
    }
    // Each of the two axes has its own latch, so a held sideways push does not block a step up or
    // down.
    bool& latched = session.lobbyStickLatch[indexOf(axis)];
    if (!latched && std::abs(value) > stickFlick) {
        latched = true;
        const Key across = value < 0 ? Key::left : Key::right;
        const Key along = value < 0 ? Key::up : Key::down;
        moveLobbyCursor(session, axis == PadAxis::leftX ? across : along);
    } else if (std::abs(value) < stickCentred) {
        latched = false;
    }
}

} // namespace

void handleLobbyEvent(OnlineContext online, const InputEvent& event) {
    // For a key event this value means nothing and is not used.
    const bool fromPad = padSlotOf(event.code) < padSlotCount;
    if (event.kind == EventKind::keyDown && event.code < keyCount) {
        pressKey(online, static_cast<Key>(event.code));
    } else if (event.kind == EventKind::padButtonDown && fromPad) {
        pressPadButton(online, static_cast<PadButton>(padControlOf(event.code)));
    } else if (event.kind == EventKind::padAxis && fromPad) {
        moveStick(online.session, static_cast<PadAxis>(padControlOf(event.code)), event.x);
    }
}

} // namespace kestrovane
