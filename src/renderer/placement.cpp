#include "renderer/placement.h"

namespace kestrovane {
namespace {

/// A view narrower or lower than this has no pixel to spare for a gutter.
constexpr int smallestSideWithGutter = 3;

PixelSize drawingArea(PixelSize drawable) {
    if (5 * drawable.width > 8 * drawable.height) {
        return {8 * drawable.height / 5, drawable.height};
    }
    return {drawable.width, (5 * drawable.width + 4) / 8};
}

} // namespace

ViewPlacement placeView(PixelSize drawable, int viewIndex, int viewCount) {
    const int columns = viewCount > 2 ? 2 : 1;
    const int rows = viewCount > 1 ? 2 : 1;
    const int column = viewIndex % columns;
    const int rowFromBottom = rows - 1 - viewIndex / columns;

    const PixelSize area = drawingArea(drawable);
    const PixelSize size{area.width / columns, area.height / rows};
    const int x = (drawable.width - columns * size.width) / 2 + column * size.width;
    const int y = (drawable.height - rows * size.height) / 2 + rowFromBottom * size.height;

    const PixelBox viewport{x, y, size};
    // Each view gives up the column and the row that touch a neighbour, which makes the gutters two pixels wide.
    const PixelBox trimmed{x + column, y + rowFromBottom, {size.width - (columns - 1), size.height - (rows - 1)}};
    const bool hasGutters = std::min(size.width, size.height) >= smallestSideWithGutter;
    return {.viewport = viewport, .scissor = hasGutters ? trimmed : viewport, .clearsWindow = viewIndex == 0};
}

} // namespace kestrovane
