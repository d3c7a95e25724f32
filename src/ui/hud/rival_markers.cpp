/*
 * Hangs chevrons over boats in the world view, projected through the camera onto the canvas.
 * drawRivalMarkers works forwards from the player's rank, and a marker must pass deservesMarker,
 * lie clear of the panels and not crowd one already drawn.
 */
#include "game/views.h"
#include "scene/camera.h"
#include "scene/station.h"
#include "ui/hud/parts.h"

#include <cmath>

namespace kestrovane {
namespace {

bool deservesMarker(const Hud& hud, std::size_t index) {
    if (index == hud.player) {
        // The player's own boat needs pointing out only when several people share this machine.
        return localPlayerCount(hud.state) > 1;
    }
    const Boat& rival = hud.state.race.boats[index];
    const float lead = rival.distance - hud.boat.distance;
    // A rival level with the player or behind gets none, as the lead must be from 1 to 22 metres.
    return !rival.finished() && lead >= 1 && lead <= 22;
}

/// Where on the canvas the boat's marker would point: just over its paddler's head.
std::optional<Point> markerPoint(const Hud& hud, const SceneBlock& camera, std::size_t index) {
    const RaceBlock& race = hud.state.race;
    return projectOntoCanvas(camera, aboveBoat(race.course, race.boats[index], 1.73F));
}

bool isClearOfPanels(const Hud& hud, Point at) {
    return at.y >= 157 && at.y <= 588 && at.x >= 58 - hud.widen && at.x <= 1222 + hud.widen;
}

bool crowds(Point at, std::span<const Point> others) {
    // Both distances must be small: 60 across and 40 down crowds, 70 across does not.
    return std::ranges::any_of(
        others, [&](Point other) { return std::abs(at.x - other.x) < 65 && std::abs(at.y - other.y) < 98; });
}

void rivalMarker(UiList& list, Point at, float size, Rgb colour) {
    const Point tip{at.x, at.y - 5};
    const auto chevron = [&](float width, Colour ink) {
        stroke(list, {tip.x - size, tip.y - 0.66F * size}, tip, width, ink);
        stroke(list, {tip.x + size, tip.y - 0.66F * size}, tip, width, ink);
    };
    // The dark, wider stroke goes first and leaves an outline of 2.5 on each side of the colour.
    chevron(11, panelNavy);
    chevron(6, colour);
}

} // namespace

void drawRivalMarkers(UiList& list, const Hud& hud, const SceneBlock& camera) {
    if (!hud.racingOn()) {
        return;
    }
    PerBoat<Point> drawn;
    std::size_t drawnCount = 0;
    // From the player forwards, so that of two markers on one spot the nearer rival keeps it.
    for (std::size_t placesAhead = 0; placesAhead <= hud.rank; ++placesAhead) {
        const std::size_t index = hud.ranking[hud.rank - placesAhead];
        const std::optional<Point> at = markerPoint(hud, camera, index);
        if (deservesMarker(hud, index) && at && isClearOfPanels(hud, *at) && !crowds(*at, {drawn.data(), drawnCount})) {
            // Only markers really drawn are stored, so a rejected one blocks nobody.
            drawn[drawnCount++] = *at;
            rivalMarker(list, *at, index == hud.player ? 18 : 12, seatColours[index]);
        }
    }
}

} // namespace kestrovane
