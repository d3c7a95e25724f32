#pragma once

#include "game/state.h"

namespace kestrovane {

/// Applies a menu or race command to the current phase. Clicks and pad buttons arrive as keys too. Online, none acts.
void handleCommandKey(GameState& state, Key key);

/// Applies the command that `button` stands for in the current phase, if any.
void padButtonCommand(GameState& state, PadButton button);

/// Presses whatever button the current screen shows at `point` of the canvas.
void handleClick(GameState& state, Point point);

} // namespace kestrovane
