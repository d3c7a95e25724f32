#pragma once

#include "game/ranking.h"
#include "ui/widgets.h"
#include "ui/wording.h"

// The parts of the HUD. Each decides for itself whether it has anything to show.

namespace kestrovane {

/// "GO!" stands this long, and until then the gaps mean nothing.
constexpr float goSeconds = 0.9F;

/// Whose HUD it is, and where its edges are.
struct Hud {
    const GameState& state;
    std::size_t player;
    const Boat& boat;
    const ControlKeys& keys;
    Ranking ranking;
    std::size_t rank; ///< The player's index in `ranking`.
    float widen;      ///< How far the view reaches beyond either side of the canvas.

    Rgb seatColour() const { return seatColours[player]; }
    bool racingOn() const { return state.phase == Phase::racing && !boat.finished(); }
};

constexpr float hudLeft(const Hud& hud) {
    return 24 - hud.widen;
}

constexpr float hudRight(const Hud& hud) {
    return 1256 + hud.widen;
}

/// Chevrons in the world, over the rivals just ahead and on a shared screen over the player's own boat.
void drawRivalMarkers(UiList& list, const Hud& hud, const SceneBlock& camera);

/// Top left: the seat, the place and the gap to the nearest rival.
void drawStanding(UiList& list, const Hud& hud);

/// Top right: the clock, the way still to go and the gate just passed.
void drawProgress(UiList& list, const Hud& hud);

/// Bottom left: the speed and the surge meter.
void drawSpeed(UiList& list, const Hud& hud);

/// Bottom right: the item held and the effects that are running.
void drawItems(UiList& list, const Hud& hud);

/// The middle: the countdown, the finish board or the most pressing banner.
void drawAnnouncement(UiList& list, const Hud& hud);

} // namespace kestrovane
