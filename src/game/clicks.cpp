#include "game/commands.h"
#include "game/flow.h"
#include "game/views.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace kestrovane {
namespace {

/// One of a row or column of buttons that share out the canvas between them, leaving no gaps to miss.
struct Band {
    float end = 0;
    Key key{};
};

constexpr float farEdge = std::numeric_limits<float>::infinity();
constexpr Band titleChoices[] = {{114, Key::left}, {389, Key::right}, {465, Key::down},
                                 {657, Key::up},   {915, Key::c},     {farEdge, Key::enter}};
constexpr Band titleOptions[] = {{225, Key::n}, {384, Key::y}, {690, Key::k}};
constexpr Band pauseMenu[] = {{391, Key::enter}, {459, Key::r}, {532, Key::h}, {farEdge, Key::m}};

std::optional<Key> keyInBands(std::span<const Band> bands, float position) {
    const auto band = std::ranges::find_if(bands, [position](const Band& each) { return position < each.end; });
    return band == bands.end() ? std::nullopt : std::optional(band->key);
}

std::optional<Key> titleKeyAt(Point point) {
    if (point.x > 1038 && point.y < 104) {
        return Key::h;
    }
    if (point.y >= 712) {
        return keyInBands(titleOptions, point.x);
    }
    return point.y > 563 ? keyInBands(titleChoices, point.x) : std::nullopt;
}

std::optional<Key> menuKeyAt(const GameState& state, Point point) {
    if (state.seedEntry || state.phase == Phase::guide) {
        return Key::enter;
    }
    if (state.phase == Phase::title) {
        return titleKeyAt(point);
    }
    if (state.phase == Phase::paused && point.y >= 315 && point.y <= 607) {
        return keyInBands(pauseMenu, point.y);
    }
    if (state.phase == Phase::results && point.y > 595) {
        return point.x < 615 ? Key::m : Key::enter;
    }
    return std::nullopt;
}

/// A point as one of the split views sees it, on that view's own canvas.
struct ViewPoint {
    std::size_t view = 0;
    float fromMiddle = 0; ///< To the right of the view's middle.
    float y = 0;
};

ViewPoint locateInViews(Point point, std::size_t views) {
    constexpr Point middle = wholeCanvas.centre();
    if (views == 1) {
        return {0, point.x - middle.x, point.y};
    }
    const std::size_t row = point.y >= middle.y ? 1 : 0;
    const float y = 2 * std::fmod(point.y, middle.y);
    if (views == 2) {
        return {row, 2 * (point.x - middle.x), y};
    }
    const std::size_t column = point.x >= middle.x ? 1 : 0;
    return {2 * row + column, 2 * std::fmod(point.x, middle.x) - middle.x, y};
}

/// Every view has a pause button and a camera button along its top edge.
void clickInRace(GameState& state, Point point) {
    const auto [view, fromMiddle, y] = locateInViews(point, viewCount(state));
    if (y < 106 && std::abs(fromMiddle - 157) < 63) {
        toggleBoatCamera(state, view);
    } else if (y < 106 && std::abs(fromMiddle) < 94) {
        pauseRace(state);
    }
}

} // namespace

void handleClick(GameState& state, Point point) {
    if (state.underWay()) {
        clickInRace(state, point);
    } else if (const std::optional<Key> key = menuKeyAt(state, point)) {
        handleCommandKey(state, *key);
    }
}

} // namespace kestrovane
