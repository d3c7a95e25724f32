#pragma once

#include "game/state.h"

namespace kestrovane {

/// Lets one frame's time pass, at most 0.2 s of it: timers, the attract race, the countdown, and a race's fixed steps
/// up to its results.
void advanceRace(GameState& state, float seconds);

} // namespace kestrovane
