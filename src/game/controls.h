#pragma once

#include "game/state.h"

namespace kestrovane {

/// Each local player's keys, pad, phone and pending presses, merged into the controls of one fixed step.
Inputs sampleLocalControls(const GameState& state);

/// The player whom the pad in `slot` drives.
std::size_t padPlayer(const LocalSetup& setup, std::size_t slot);

/// While racing, keeps a new press of `player`'s surge or item button for the next fixed step, which takes it for a
/// new press even if the last step saw the button held.
void latchPress(GameState& state, std::size_t player, const BoatInput& press);

/// The same for a new press of anyone's surge or item key.
void latchKeyPress(GameState& state, Key key);

/// The same for a button of the pad that drives `player`.
void latchPadPress(GameState& state, std::size_t player, PadButton button);

} // namespace kestrovane
