/*
 * Draws the speed and the surge meter in the bottom left corner, coloured by what the boat is
 * doing. The meter is the surge timer turned round: it is empty just after a surge and fills as
 * the timer runs down.
 */
#include "base/maths.h"
#include "ui/hud/parts.h"

namespace kestrovane {
namespace {

constexpr int meterBars = 12;
constexpr float draftShownAbove = 0.58F;

bool pullsHardest(const Boat& boat) {
    return boat.surgeTimer > strongSurgeAbove;
}

// A stun overrides the rest. In the air the meter stays in the accent colour even when full,
// unless the surge is still at its strongest.
Rgb meterColour(const Boat& boat) {
    if (boat.stunned()) {
        return uiCoral;
    }
    const bool ready = boat.surgeTimer <= 0 && !boat.airborne();
    return ready || pullsHardest(boat) ? uiGold : uiAccent;
}

Rgb speedColour(const Boat& boat) {
    if (boat.stunned()) {
        return uiCoral;
    }
    return boat.boosting() ? uiGold : uiInk;
}

void drawSurgeMeter(UiList& list, float left, const Boat& boat) {
    // With half of surgeSeconds left this is 6, which lights six bars. A bar lights only once its
    // whole share is reached, so 6.9 still shows six.
    const float level = meterBars * clamp01(1 - boat.surgeTimer / surgeSeconds);
    const Rgb unlit = pullsHardest(boat) ? 0xb47932 : 0x345469;
    for (int bar = 0; bar < meterBars; ++bar) {
        const float x = left + 15.8F * static_cast<float>(bar);
        stroke(list, {x, 759}, {x + 6, 745}, 10, level >= static_cast<float>(bar + 1) ? meterColour(boat) : unlit);
    }
}

} // namespace

void drawSpeed(UiList& list, const Hud& hud) {
    const Boat& boat = hud.boat;
    const bool drafting = boat.draft > draftShownAbove;
    const float x = hudLeft(hud);
    panel(list, {x, 673, 218, 103}, 11, panelNavy);
    label(list, formatNumber(boat.speedKmh()),
          {.x = x + 62, .y = 678, .size = 58, .colour = speedColour(boat), .align = Align::centre, .tracking = -2});
    label(list, "KM/H", {.x = x + 118, .y = 685, .size = 21, .colour = uiMuted});
    label(list, drafting ? "DRAFT" : "SURGE",
          {.x = x + 118, .y = 710, .size = 21, .colour = drafting ? uiAccent : meterColour(boat)});
    drawSurgeMeter(list, x + 19, boat);
}

} // namespace kestrovane
