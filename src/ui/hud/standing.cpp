/*
 * Draws the seat badge and the place in the top left corner, and under them the gap to one rival.
 * The leader is measured against second place and everyone else against the boat directly ahead.
 */
#include "ui/hud/parts.h"

#include <cmath>

namespace kestrovane {
namespace {

using enum Align;

void drawSeatBadge(UiList& list, const Hud& hud) {
    panel(list, {hudLeft(hud) + 9, 31, 72, 65}, 6, hud.seatColour());
    Lettering name{.x = hudLeft(hud) + 45, .y = 47, .size = 32, .colour = panelNavy, .align = centre};
    if (!isHuman(hud.state, hud.player)) {
        // The smaller lettering starts lower so that it stays in the middle of the badge: 47 + 16
        // and 53 + 10.5 are nearly the same height.
        name.y = 53;
        name.size = 21;
    }
    label(list, displayName(hud.state, hud.player), name);
}

void drawPlace(UiList& list, const Hud& hud) {
    const Rgb colour = hud.rank == 0 ? uiGold : uiInk;
    label(list, placeNames[hud.rank],
          {.x = hudLeft(hud) + 143, .y = 32, .size = 59, .colour = colour, .align = centre, .tracking = -2.5F});
    float x = hudLeft(hud) + 204;
    for (const float opacity : {1.0F, 0.6F, 0.3F}) {
        stroke(list, {x, 75}, {x + 9, 51}, 5, {hud.seatColour(), opacity});
        x += 10;
    }
}

TextLine gapText(const Boat& boat, const Boat& rival, bool leading) {
    const float gap = std::abs(rival.distance - boat.distance);
    // Comes before the distances are judged, since metres to a boat that has finished say nothing
    // useful.
    if (rival.finished()) {
        return TextLine("finished");
    }
    if (gap < 0.5F) {
        return TextLine("level");
    }
    // The gap has lost its sign, so `leading` supplies the direction: 4 metres reads "4m back" for
    // the leader and "4m ahead" for a chaser.
    return formatNumber(gap).append("m {}", leading ? "back" : "ahead");
}

void drawGap(UiList& list, const Hud& hud) {
    const bool leading = hud.rank == 0;
    // Splitting off the leader keeps `rank - 1` from wrapping below zero. It also means that the
    // ranking must hold at least two boats.
    const std::size_t rival = hud.ranking[leading ? 1 : hud.rank - 1];
    const Rgb colour = seatColours[rival];
    panel(list, {hudLeft(hud), 111, 250, 39}, 8, glassNavy);
    dot(list, {hudLeft(hud) + 11, 124}, 12, colour);
    label(list, displayName(hud.state, rival), {.x = hudLeft(hud) + 30, .y = 119, .size = 21, .colour = colour});
    label(list, gapText(hud.boat, hud.state.race.boats[rival], leading),
          {.x = hudLeft(hud) + 237, .y = 119, .size = 20, .align = right, .weight = Weight::medium});
}

} // namespace

void drawStanding(UiList& list, const Hud& hud) {
    panel(list, {hudLeft(hud), 22, 250, 83}, 11, panelNavy);
    drawSeatBadge(list, hud);
    drawPlace(list, hud);
    if (hud.racingOn() && hud.state.race.raceClock >= goSeconds) {
        drawGap(list, hud);
    }
}

} // namespace kestrovane
