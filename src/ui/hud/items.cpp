/*
 * Shows the held item in the bottom right corner and stacks a row above it for each running
 * effect. drawSlot draws the icon, as two mirrored halves, beside its name and key, and
 * drawEffects turns the boat's timers into bars that run down. Everything is placed from hudRight,
 * so it follows the edge of a widened view.
 */
#include "base/maths.h"
#include "ui/hud/parts.h"

namespace kestrovane {
namespace {

using enum Align;

/// The left (`side` -1) or the right (1) half of an icon that is symmetric about `middle`.
void drawIconHalf(UiList& list, float middle, float side, ItemKind item) {
    // Only x is mirrored: it counts outwards from `middle`, while y is a place on the canvas.
    const auto line = [&](Point from, Point to, float width, Rgb colour) {
        stroke(list, {middle + from.x * side, from.y}, {middle + to.x * side, to.y}, width, colour);
    };
    const Rgb diamond = item == ItemKind::none ? 0x557889 : itemColours[indexOf(item)];
    // These two strokes meet at the side corner, 34 from the middle, so both halves together close
    // a diamond 68 wide and 68 high.
    line({0, 690}, {34, 724}, 6, diamond);
    line({0, 758}, {34, 724}, 6, diamond);
    switch (item) {
    case ItemKind::none: break;
    case ItemKind::boost:
        line({12, 723}, {0, 712}, 5, uiInk);
        line({12, 735}, {0, 724}, 5, uiInk);
        break;
    case ItemKind::shield:
        line({0, 711}, {10, 716}, 5, uiInk);
        line({10, 716}, {10, 726}, 5, uiInk);
        line({10, 726}, {0, 737}, 5, uiInk);
        break;
    case ItemKind::pulse:
        line({16, 724}, {9, 716}, 4, uiInk);
        line({16, 724}, {9, 732}, 4, uiInk);
        break;
    }
}

void drawIcon(UiList& list, float middle, ItemKind item) {
    drawIconHalf(list, middle, -1, item);
    drawIconHalf(list, middle, 1, item);
    if (item == ItemKind::pulse) {
        // Drawn once here and not in each half, as it sits on the axis: 5 less than the middle,
        // for a dot 10 wide.
        dot(list, {middle - 5, 719}, 10, uiInk);
    }
}

void drawSlot(UiList& list, const Hud& hud) {
    const ItemKind item = hud.boat.item;
    const bool held = item != ItemKind::none;
    const float x = hudRight(hud) - 85;
    panel(list, {hudRight(hud) - 250, 673, 250, 103}, 11, panelNavy);
    drawIcon(list, hudRight(hud) - 199, item);
    label(list, held ? itemName(item) : "ITEM",
          {.x = x, .y = 692, .size = 27, .colour = held ? itemColours[indexOf(item)] : uiMuted, .align = centre});
    label(list, held ? TextLine("{} or X", hud.keys.item) : TextLine("Grab a gem"),
          {.x = x, .y = 730, .size = 21, .align = centre});
}

// An effect that may be running. `fullSeconds` divides the bar's length, so it must not be zero,
// and `secondsLeft` should not exceed it, or the bar would outgrow its 220 wide track.
struct Effect {
    ItemKind item;
    float secondsLeft;
    float fullSeconds;
};

void effectRow(UiList& list, Point corner, const Effect& effect) {
    const auto [x, y] = corner;
    const Rgb colour = itemColours[indexOf(effect.item)];
    panel(list, {x, y, 250, 47}, 8, panelNavy);
    label(list, itemName(effect.item), {.x = x + 15, .y = y + 4, .size = 22, .colour = colour});
    label(list, effect.item == ItemKind::pulse ? TextLine("FIRED") : formatNumber(effect.secondsLeft, 1).append("s"),
          {.x = x + 235, .y = y + 4, .size = 22, .align = right, .weight = Weight::medium});
    panel(list, {x + 15, y + 34, 220, 5}, 2, uiButton);
    // Half the time left gives a bar of 110. The floor of 1 keeps a sliver visible until the
    // effect ends.
    panel(list, {x + 15, y + 34, std::max(220 * effect.secondsLeft / effect.fullSeconds, 1.0F), 5}, 2, colour);
}

void drawEffects(UiList& list, const Hud& hud) {
    const Effect effects[] = {
        {ItemKind::shield, hud.boat.shieldTimer, shieldSeconds},
        {ItemKind::boost, hud.boat.boostTimer, boostSeconds},
        {ItemKind::pulse, hud.boat.pulseTimer, pulseSeconds},
    };
    // The lowest row ends at 666, just above the slot at 673.
    Point corner{hudRight(hud) - 250, 619};
    for (const Effect& effect : effects) {
        if (effect.secondsLeft > 0) {
            effectRow(list, corner, effect);
            // Moves up only after a row is drawn, so idle effects leave no hole: a boost alone
            // takes the lowest place. Rows are 47 high, which leaves a gap of 5.
            corner.y -= 52;
        }
    }
}

} // namespace

void drawItems(UiList& list, const Hud& hud) {
    drawSlot(list, hud);
    drawEffects(list, hud);
}

} // namespace kestrovane
