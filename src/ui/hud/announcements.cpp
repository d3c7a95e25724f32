/*
 * Fills the middle of the HUD with one message at a time. drawAnnouncement walks a chain of
 * conditions and draws the first that holds, so the order of its branches is the order of
 * importance. The countdown and the finish have boards of their own, and the rest share
 * drawBanner. Nothing is remembered between frames: each choice comes from the timers, phase and
 * distances in the state.
 */
#include "base/maths.h"
#include "ui/hud/parts.h"

#include <cmath>
#include <optional>

namespace kestrovane {
namespace {

using enum Align;

constexpr float airborneShownAbove = 0.25F;
constexpr float fallWarningMetres = 15;

void drawCountdown(UiList& list, const Hud& hud) {
    const auto [paddle, surge, item] = hud.keys;
    panel(list, {545, 243, 190, 166}, 30, glassNavy);
    // Rounded up, so 2.3 seconds left reads 3 and the number doesn't reach 0 while time remains.
    label(list, formatNumber(std::ceil(hud.state.countdownTimer)),
          {.x = 640, .y = 249, .size = 119, .colour = uiGold, .align = centre});

    panel(list, {310, 499, 660, 91}, 13, glassNavy);
    label(
        list,
        TextLine("{}   /   {} paddle    {} surge    {} item", displayName(hud.state, hud.player), paddle, surge, item),
        {.x = 640, .y = 511, .size = 24, .align = centre});
    label(list, "Gamepad    /    Stick to paddle    Tap A to surge    X for item",
          {.x = 640, .y = 552, .size = 20, .colour = uiAccent, .align = centre});
}

void drawFinishBoard(UiList& list, const Hud& hud) {
    const TextLine secondsLeft = formatNumber(std::ceil(hud.state.race.finishCountdown));
    panel(list, {375, 259, 530, 172}, 20, panelNavy);
    label(list, TextLine("{}    FINISH", placeNames[hud.rank]),
          {.x = 640, .y = 283, .size = 45, .colour = uiGold, .align = centre});
    label(list, formatRaceTime(hud.boat.finishTime).append("     /     {}s to close", secondsLeft.view()),
          {.x = 640, .y = 358, .size = 24, .align = centre});
}

void drawBanner(UiList& list, std::string_view text, Rgb colour) {
    panel(list, {489, 87, 302, 54}, 9, panelNavy);
    stroke(list, {503, 125}, {513, 103}, 6, colour);
    stroke(list, {767, 125}, {777, 103}, 6, colour);
    label(list, text, {.x = 640, .y = 98, .size = 30, .colour = colour, .align = centre});
}

/// Sparks that fly from one edge of the view, to the right (`inwards` 1) or to the left (-1), and fade with the stun.
void drawImpactSparks(UiList& list, float edge, float inwards, float stunSeconds) {
    // Full strength until 0.4 seconds of the stun are left, then a straight fade: at 0.2 seconds
    // it is 0.5 and `reach` is 51.5.
    const float strength = clamp01(2.5F * stunSeconds);
    const float reach = inwards * (28 + 47 * strength);
    const auto spark = [&](float fromY, float share, float toY, float width, Rgb colour) {
        stroke(list, {edge, fromY}, {edge + share * reach, toY}, width, {colour, strength});
    };
    // The last three sparks mirror the first three about y = 400, so both groups lean towards the
    // middle of the edge.
    spark(290, 1, 313, 10, uiCoral);
    spark(299, 0.72F, 315, 4, uiGold);
    spark(260, 0.46F, 274, 6, uiCoral);
    spark(510, 1, 487, 10, uiCoral);
    spark(501, 0.72F, 485, 4, uiGold);
    spark(540, 0.46F, 526, 6, uiCoral);
}

void drawImpact(UiList& list, const Hud& hud) {
    // The sparks start at the true edges of the view, which lie `widen` beyond the canvas, while
    // the banner keeps to the canvas centre.
    drawImpactSparks(list, -hud.widen, 1, hud.boat.stunTimer);
    drawImpactSparks(list, canvasWidth + hud.widen, -1, hud.boat.stunTimer);
    drawBanner(list, "IMPACT", uiCoral);
}

// Looks strictly ahead: a boat at 100 gets 12 for a fall at 112, but nothing for one at 115 or at
// 100 itself. The first match in the order of falls() wins, so that order must run downstream for
// the result to be the nearest fall.
std::optional<float> metresToNearFall(const Course& course, float distance) {
    for (const Drop& fall : course.falls()) {
        if (distance < fall.distance && fall.distance < distance + fallWarningMetres) {
            return fall.distance - distance;
        }
    }
    return std::nullopt;
}

TextLine formatFinish(float seconds) {
    return TextLine("FINISH  {}s", formatNumber(seconds).view());
}

TextLine formatDrop(float metres) {
    return TextLine("DROP    {} m", formatNumber(metres).view());
}

} // namespace

void drawAnnouncement(UiList& list, const Hud& hud) {
    const RaceBlock& race = hud.state.race;
    // A finished boat keeps its board whatever else happens, and "GO!" covers even a stun or a
    // jump in the first moments.
    if (hud.state.phase == Phase::countdown) {
        drawCountdown(list, hud);
    } else if (hud.boat.finished()) {
        drawFinishBoard(list, hud);
    } else if (race.raceClock < goSeconds) {
        drawBanner(list, "GO!", uiGold);
    } else if (hud.boat.stunned()) {
        drawImpact(list, hud);
    } else if (hud.boat.height > airborneShownAbove) {
        drawBanner(list, "AIRBORNE", uiAccent);
    } else if (race.finishCountdown > 0) {
        // This boat is still on its way while the closing countdown runs, and that countdown hides
        // any warning of a fall.
        drawBanner(list, formatFinish(std::ceil(race.finishCountdown)), uiGold);
    } else if (const auto metres = metresToNearFall(race.course, hud.boat.distance)) {
        drawBanner(list, formatDrop(*metres), uiGold);
    }
}

} // namespace kestrovane
