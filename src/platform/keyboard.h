#pragma once

#include "platform/state.h"

namespace kestrovane {

/// Sends the key by its place on the keyboard, whatever the layout. Repeats and keys the game has no code for are
/// dropped; the two Shift keys act as one, and so do the two Ctrl keys.
void translateKey(HeldInput& held, const SDL_KeyboardEvent& event, InputHandler handle);

} // namespace kestrovane
