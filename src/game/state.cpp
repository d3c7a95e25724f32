/*
 * Clears passing input: one function between phases, the other for held controls, rebuilding each
 * pad from its connection flag alone.
 */
#include "game/state.h"

namespace kestrovane {

void resetStepInputs(GameState& state) {
    state.toastTimer = 0;
    state.stepAccumulator = 0;
    state.pendingPresses = {};
}

void clearHeldInputs(GameState& state) {
    state.keyDown = {};
    for (PadState& pad : state.pads) {
        pad = {.connected = pad.connected};
    }
    state.pendingPresses = {};
}

} // namespace kestrovane
