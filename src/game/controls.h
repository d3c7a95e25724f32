#pragma once

#include "game/state.h"

namespace kestrovane {

/// Each local player's keys, pad, phone and pending presses, merged into the controls of one fixed step.
Inputs sampleLocalControls(const GameState& state);

/// The player whom the pad in `slot` drives.
std::size_t padPlayer(const LocalSetup& setup, std::size_t slot);

} // namespace kestrovane
