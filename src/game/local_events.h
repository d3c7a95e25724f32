#pragma once

#include "base/input_event.h"
#include "game/state.h"

namespace kestrovane {

/// Applies an event that no lobby screen took: held keys and pads, press latches, commands, clicks and focus loss.
/// Safe for any kind, code and coordinate.
void handleLocalEvent(GameState& state, const InputEvent& event);

} // namespace kestrovane
