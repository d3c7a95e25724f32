#pragma once

#include "base/canvas.h"

namespace kestrovane {

constexpr int maxViews = 4;

/// A rectangle of the window as OpenGL counts it: device pixels from the bottom left corner.
struct PixelBox {
    int x = 0;
    int y = 0;
    PixelSize size;

    bool operator==(const PixelBox&) const = default;
};

/// Where in the window one view goes.
struct ViewPlacement {
    PixelBox viewport;
    PixelBox scissor; ///< The viewport without the view's half of each gutter.
    bool clearsWindow = false;
};

/// Views share an 8:5 area in the middle of the window: one fills it, two are stacked, and three or four take its
/// quarters in reading order. In a window of a few pixels the viewport can be empty.
ViewPlacement placeView(PixelSize drawable, int viewIndex, int viewCount);

} // namespace kestrovane
