#pragma once

#include "platform/state.h"

namespace kestrovane {

/// Sends the mouse's position on the one canvas that is centred in the whole window.
void translatePointerMotion(PlatformState& platform, const SDL_MouseMotionEvent& event, InputHandler handle);

/// Sends a left press inside the canvas, and the release of such a press wherever it happens.
void translatePointerButton(PlatformState& platform, const SDL_MouseButtonEvent& event, InputHandler handle);

} // namespace kestrovane
