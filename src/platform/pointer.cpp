/*
 * Turns SDL mouse events into canvas-space input events for the handler. Both translators first
 * map the mouse through canvasPosition and drop the event when the window or its drawable has no
 * area. Presses and releases share held.pointer in the platform state, which pairs each release
 * sent with a press sent earlier.
 */
#include "platform/pointer.h"

#include "platform/window.h"

#include <optional>

namespace kestrovane {
namespace {

constexpr std::uint32_t leftButton = 1;

/// Device pixels from the middle of the window, along one axis.
float offsetFromCentre(int mouse, int windowLength, int drawableLength) {
    const auto drawable = static_cast<float>(drawableLength);
    // Works in device pixels because the drawable can be larger than the window: mouse 600 in an
    // 800-wide window with a 1600-wide drawable gives 600 * 1600 / 800 - 800 = 400.
    return static_cast<float>(mouse) * drawable / static_cast<float>(windowLength) - drawable / 2;
}

/// Nothing while the window has no area.
std::optional<Point> canvasPosition(const PlatformState& platform, int mouseX, int mouseY) {
    const PixelSize window = windowSize(platform);
    const PixelSize drawable = drawableSize(platform);
    if (window.empty() || drawable.empty()) {
        return std::nullopt;
    }
    const float scale = canvasScale(static_cast<float>(drawable.width), static_cast<float>(drawable.height));
    return Point{offsetFromCentre(mouseX, window.width, drawable.width) / scale + canvasWidth / 2,
                 offsetFromCentre(mouseY, window.height, drawable.height) / scale + canvasHeight / 2};
}

} // namespace

void translatePointerMotion(PlatformState& platform, const SDL_MouseMotionEvent& event, InputHandler handle) {
    if (const std::optional<Point> at = canvasPosition(platform, event.x, event.y)) {
        showCursor(platform);
        handle({EventKind::pointerMove, 0, at->x, at->y});
    }
}

void translatePointerButton(PlatformState& platform, const SDL_MouseButtonEvent& event, InputHandler handle) {
    const std::optional<Point> at = canvasPosition(platform, event.x, event.y);
    if (!at || event.button != SDL_BUTTON_LEFT) {
        return;
    }
    showCursor(platform);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A release is judged by the held flag, not by position, so a drag that ends outside still
    // finishes.
    if (down ? wholeCanvas.contains(*at) : platform.held.pointer) {
        platform.held.pointer = down;
        handle({down ? EventKind::pointerPress : EventKind::pointerRelease, leftButton, at->x, at->y});
    }
}

} // namespace kestrovane
