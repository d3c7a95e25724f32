#pragma once

#include "platform/state.h"

namespace kestrovane {

/// Takes SDL's pending events one by one, handing each input to `handle` before it takes the next. False as soon as
/// the player asks to quit or closes the window; later events stay unread.
bool pumpEvents(PlatformState& platform, InputHandler handle);

/// As `pumpEvents`, but everything other than a quit or a close is thrown away.
bool discardEvents(const PlatformState& platform);

} // namespace kestrovane
