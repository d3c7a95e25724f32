#pragma once

#include "app/game.h"

namespace kestrovane {

enum class FrameOutcome {
    drawn,
    quit,
    failed, ///< Said on standard error.
};

/// One frame: `updateGame`, unless this is the smoke test, and then every view. The caller swaps the buffers.
FrameOutcome runGameFrame(Game& game, PixelSize drawable, float seconds);

/// Takes the frame's place while there is nothing to draw on. It keeps an online session alive; all else stands still.
void tickWithoutDrawing(Game& game, float seconds);

/// All of a frame but its pictures: the room, the phones, the race, the sound and the best times.
void updateGame(Game& game, float seconds);

/// Describes one of the frame's `viewCount` views, in `game.view`. Nothing when its overlay cannot be built.
std::optional<ViewDescription> describeView(Game& game, std::size_t view);

} // namespace kestrovane
