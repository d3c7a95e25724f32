#pragma once

#include <algorithm>

// All 2D layout happens on one virtual canvas, y down, which is scaled uniformly and centred in whatever shows it.

namespace kestrovane {

constexpr float canvasWidth = 1280;
constexpr float canvasHeight = 800;

/// Device pixels per canvas pixel in an area of this size.
constexpr float canvasScale(float areaWidth, float areaHeight) {
    return std::min(areaWidth / canvasWidth, areaHeight / canvasHeight);
}

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// The left and top edges are inside, the right and bottom ones outside.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

constexpr Rect wholeCanvas{0, 0, canvasWidth, canvasHeight};

/// The size of a window or of its drawable area.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool empty() const { return width < 1 || height < 1; }
    bool operator==(const PixelSize&) const = default;
};

} // namespace kestrovane
