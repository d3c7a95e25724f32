/*
 * Turns window, key and pad events into held state, latched presses and commands.
 * `handleLocalEvent` checks the code and picks a handler; pad codes are then split into a slot and
 * a control. The held flags double as a filter, so that a press acts only on the change from up to
 * down. Losing the focus, or a player's pad, pauses the race.
 */
#include "game/local_events.h"

#include "base/maths.h"
#include "game/commands.h"
#include "game/controls.h"
#include "game/flow.h"

#include <cmath>
#include <utility>

namespace kestrovane {
namespace {

void pressKey(GameState& state, Key key) {
    // The exchange marks the key as down and yields its former state, so a repeat is recognised
    // with no further bookkeeping.
    const bool autoRepeat = std::exchange(state.keyDown[indexOf(key)], true);
    if (autoRepeat) {
        return;
    }
    if (key == Key::v) {
        toggleBoatCamera(state, 0);
    } else if (isBetween(key, Key::f1, Key::f4)) {
        // F1 to F4 stand for players 0 to 3; `toggleBoatCamera` ignores those beyond the local
        // players.
        toggleBoatCamera(state, offsetFrom(Key::f1, key));
    }
    latchKeyPress(state, key);
    handleCommandKey(state, key);
}

void pressPadButton(GameState& state, std::size_t slot, PadButton button) {
    const bool alreadyHeld = std::exchange(state.pads[slot].button[indexOf(button)], true);
    if (alreadyHeld) {
        return;
    }
    const std::size_t player = padPlayer(state.setup, slot);
    if (button == PadButton::rightShoulder) {
        toggleBoatCamera(state, player);
    }
    latchPadPress(state, player, button);
    padButtonCommand(state, button);
}

PadButton flickDirection(PadAxis axis, float value) {
    if (axis == PadAxis::leftX) {
        return value < 0 ? PadButton::dpadLeft : PadButton::dpadRight;
    }
    return value < 0 ? PadButton::dpadUp : PadButton::dpadDown;
}

/// On the title screen a flick of the left stick is one press of the D-pad.
void followLeftStick(GameState& state, PadState& pad, PadAxis moved) {
    const auto deflection = [&pad](PadAxis axis) { return std::abs(pad.axis[indexOf(axis)]); };
    // The gap between the two thresholds stops a wavering stick from repeating. A push to 0.7 acts
    // once, a dip to 0.5 changes nothing, and only when both axes are below 0.27 can the next
    // flick count.
    if (state.phase == Phase::title && !pad.stickLatch && deflection(moved) > 0.63F) {
        padButtonCommand(state, flickDirection(moved, pad.axis[indexOf(moved)]));
        pad.stickLatch = true;
    }
    if (std::max(deflection(PadAxis::leftX), deflection(PadAxis::leftY)) < 0.27F) {
        pad.stickLatch = false;
    }
}

void movePadAxis(GameState& state, PadState& pad, PadAxis axis, float value) {
    // One value that is not a number would spread through the boat to the whole race.
    pad.axis[indexOf(axis)] = std::isnan(value) ? 0 : clamp(value, -1, 1);
    // The axis must be stored by now, since `followLeftStick` reads the deflection back from the
    // pad.
    if (axis == PadAxis::leftX || axis == PadAxis::leftY) {
        followLeftStick(state, pad, axis);
    }
}

void handlePadControl(GameState& state, const InputEvent& event) {
    const std::size_t slot = padSlotOf(event.code);
    const std::size_t control = padControlOf(event.code);
    // This must come before any use of `slot` as an index into the pads.
    if (slot >= padSlotCount) {
        return;
    }
    if (event.kind == EventKind::padButtonDown) {
        pressPadButton(state, slot, static_cast<PadButton>(control));
    } else if (event.kind == EventKind::padButtonUp) {
        state.pads[slot].button[control] = false;
    } else if (control < padAxisCount) {
        movePadAxis(state, state.pads[slot], static_cast<PadAxis>(control), event.x);
    }
}

void plugPad(GameState& state, std::size_t slot, bool connected) {
    if (slot >= padSlotCount) {
        return;
    }
    // Only the loss of a pad that was connected and belongs to a player in the race pauses. The
    // old state is needed for this, so the test precedes the overwrite below.
    if (state.pads[slot].connected && !connected && padPlayer(state.setup, slot) < state.setup.players) {
        pauseRace(state);
    }
    // Replacing the whole pad returns its other fields to their defaults, so no button or stick
    // stays held after the pad has gone.
    state.pads[slot] = {.connected = connected};
}

/// Whatever is held now will be released in another window, out of the game's sight.
void loseFocus(GameState& state) {
    clearHeldInputs(state);
    pauseRace(state);
}

} // namespace

void handleLocalEvent(GameState& state, const InputEvent& event) {
    // This bound lets `keyDown` be indexed by the code directly. It applies to every kind of
    // event, so pad codes too must stay below `keyCount` to get through.
    if (event.code >= keyCount) {
        return;
    }
    switch (event.kind) {
    case EventKind::pointerMove: state.pointer = event.point(); break;
    case EventKind::pointerPress: handleClick(state, event.point()); break;
    case EventKind::keyDown: pressKey(state, static_cast<Key>(event.code)); break;
    case EventKind::keyUp: state.keyDown[event.code] = false; break;
    case EventKind::focusLost: loseFocus(state); break;
    case EventKind::padButtonDown:
    case EventKind::padButtonUp:
    case EventKind::padAxis: handlePadControl(state, event); break;
    // The code is the slot itself here, not a packed slot and control, and `x` carries the
    // connection as a number.
    case EventKind::padSlot: plugPad(state, event.code, event.x >= 0.5F); break;
    case EventKind::pointerRelease:
    case EventKind::smokeScene: break;
    }
}

} // namespace kestrovane
