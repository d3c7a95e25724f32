#pragma once

#include "app/game.h"
#include "base/input_event.h"

namespace kestrovane {

/// Gives one input to whoever it is meant for: the smoke test, an open lobby screen, or the game itself. Safe for any
/// kind, code and coordinate.
void handleEvent(Game& game, const InputEvent& event);

} // namespace kestrovane
