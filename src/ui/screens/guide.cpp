/*
 * Draws the help screen: a table of the controls for each seat and for a gamepad, a legend of
 * three items, and hints above and below them. Seat names, key names and colours come from shared
 * tables and the rest is fixed text, so the screen needs no game state. Painting runs from back to
 * front, first the dim layer, then the panel, then the text, because later drawing covers earlier.
 */
#include "base/maths.h"
#include "ui/screens/screens.h"
#include "ui/widgets.h"
#include "ui/wording.h"

namespace kestrovane {
namespace {

// The captions and the rows of the table share these columns, so moving one shifts a heading
// together with its cells.
constexpr float seatColumn = 210;
constexpr float paddleColumn = 400;
constexpr float surgeColumn = 687;
constexpr float itemColumn = 904;

void controlsRow(UiList& list, float y, std::string_view seat, Rgb seatColour, const ControlKeys& keys) {
    label(list, seat, {.x = seatColumn, .y = y, .size = 22, .colour = seatColour});
    label(list, keys.paddle, {.x = paddleColumn, .y = y, .size = 22});
    label(list, keys.surge, {.x = surgeColumn, .y = y, .size = 22});
    label(list, keys.item, {.x = itemColumn, .y = y, .size = 22});
}

void drawControls(UiList& list) {
    caption(list, "SEAT", {seatColumn, 282}, uiMuted);
    caption(list, "PADDLE / STEER", {paddleColumn, 282}, uiMuted);
    caption(list, "SURGE", {surgeColumn, 282}, uiMuted);
    caption(list, "ITEM", {itemColumn, 282}, uiMuted);
    for (std::size_t seat = 0; seat < boatCount; ++seat) {
        const float y = 314 + 41 * static_cast<float>(seat);
        controlsRow(list, y, humanNames[seat], seatColours[seat], controlKeyNames[seat]);
    }
    // Continues the seats' pitch of 41: their four rows run from 314 to 437, so the fifth falls on
    // 478. One more seat would land on top of this row.
    controlsRow(list, 478, "Gamepad", uiAccent, {"Left stick", "A", "X"});
}

// `item` picks both the name and the colour, so a caller gives only the position and the effect.
void itemLegend(UiList& list, float x, ItemKind item, std::string_view effect) {
    label(list, TextLine("{}   {}", itemName(item), effect),
          {.x = x, .y = 559, .size = 21, .colour = itemColours[indexOf(item)]});
}

} // namespace

void drawGuideScreen(UiList& list) {
    dim(list, translucent(0x051729, 154));
    panel(list, {151, 61, 978, 678}, 24, panelNavy);
    logoStripes(list, {211, 147});
    label(list, "HOW TO RACE", {.x = 280, .y = 103, .size = 40});
    label(list, "Push forward to paddle. Tap Surge for a short burst of speed.",
          {.x = 209, .y = 181, .size = 23, .colour = uiAccent});
    label(list, "Draft behind a canoe. Line up before a drop. Dodge the teeth.",
          {.x = 209, .y = 216, .size = 20, .colour = uiMuted});

    drawControls(list);

    stroke(list, {210, 536}, {1069, 536}, 1.5F, uiButton);
    itemLegend(list, 210, ItemKind::boost, "Extra speed");
    itemLegend(list, 470, ItemKind::shield, "Block");
    itemLegend(list, 737, ItemKind::pulse, "Push rivals");
    label(list, "D-pad changes river and players. X swaps format. Y remixes the course.",
          {.x = 640, .y = 621, .size = 19, .colour = uiMuted, .align = Align::centre});
    label(list, "Esc / Menu pauses during play.    A or click to return",
          {.x = 640, .y = 671, .size = 21, .colour = uiGold, .align = Align::centre});
}

} // namespace kestrovane
