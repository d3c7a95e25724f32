/*
 * Draws the title screen: the logo, the help button, the panel with the race settings, start
 * button and key hints, then the notices and, while a seed is being typed, its entry box. It reads
 * the game state afresh on each call and changes nothing in it. The order of the calls is the
 * stacking order, so the seed entry must come last for its dim layer to cover the rest.
 */
#include "base/maths.h"
#include "base/phone_port.h"
#include "ui/screens/screens.h"
#include "ui/widgets.h"
#include "ui/wording.h"

namespace kestrovane {
namespace {

using enum Align;

void drawLogo(UiList& list) {
    panel(list, {30, 26, 414, 81}, 14, panelNavy);
    logoStripes(list, {54, 83});
    label(list, "KESTROVANE", {.x = 122, .y = 38, .size = 47, .tracking = -1.7F});
}

/// A value between the two arrows that change it.
void chooser(UiList& list, float leftArrowX, float rightArrowX, std::string_view value, std::int16_t size) {
    constexpr float arrowWidth = 50;
    button(list, {leftArrowX, 625, arrowWidth, 66}, "<", secondaryButton);
    button(list, {rightArrowX, 625, arrowWidth, 66}, ">", secondaryButton);
    // Centres the value between the inner edges of the arrows: for the river, (54 + 50 + 320) / 2
    // = 212.
    label(list, value, {.x = (leftArrowX + arrowWidth + rightArrowX) / 2, .y = 642, .size = size, .align = centre});
}

void drawSettings(UiList& list, const LocalSetup& setup, const Course& course) {
    constexpr PerBoat<std::string_view> lineUps{"1 + 3 CPU", "2 + 2 CPU", "3 + 1 CPU", "4 local"};
    caption(list, "RIVER", {57, 594}, uiAccent);
    caption(list, "PLAYERS", {412, 594}, uiAccent);
    caption(list, "FORMAT", {675, 594}, uiAccent);
    label(list, TextLine("{} m  /  {} falls", formatNumber(course.length).view(), course.dropCount),
          {.x = 364, .y = 592, .size = 17, .colour = uiMuted, .align = right, .weight = Weight::medium});
    chooser(list, 54, 320, riverName(setup.river), 26);
    // `players` must be 1 to 4, as it picks the entry directly: 2 shows "2 + 2 CPU", and 0 would
    // give an index outside the table.
    chooser(list, 409, 588, lineUps[setup.players - 1], 21);
    button(list, {671, 625, 218, 66}, setup.cupFormat ? "3-river cup" : "Single race", secondaryButton);
}

void drawStartButton(UiList& list, bool cupFormat) {
    constexpr Rect box{920, 594, 304, 98};
    // This button holds two lines of text and so is painted piece by piece, with the fills and ink
    // of `primaryButton` to match the other main buttons.
    const auto [fill, hoveredFill, ink] = primaryButton;
    panel(list, box, 14, list.hovers(box) ? hoveredFill : fill);
    label(list, cupFormat ? "START CUP" : "RACE", {.x = 1072, .y = 609, .size = 34, .colour = ink, .align = centre});
    label(list, "ENTER   /   A", {.x = 1072, .y = 656, .size = 17, .colour = ink, .align = centre});
}

TextLine padHint(const GameState& state) {
    const auto pads = std::ranges::count(state.pads, true, &PadState::connected);
    if (pads == 0) {
        return TextLine("H   Controls    /    B on pad");
    }
    // The first pad can drive the second player only when there is one: with `players` at 1 the
    // hint names the first seat, even if `firstPadDrivesP2` is set.
    const bool shifted = state.setup.players >= 2 && state.setup.firstPadDrivesP2;
    return TextLine("K   Pad 1 = {}    /    {} pads", humanNames[shifted ? 1 : 0], pads);
}

void drawHints(UiList& list, const GameState& state) {
    stroke(list, {55, 711}, {1220, 711}, 1.5F, 0x356077);
    // The seed is filled up with zeros to six digits, so 42 shows as #000042.
    label(list, TextLine("N   #{:06}", state.setup.seed), {.x = 56, .y = 729, .size = 19, .colour = uiMuted});
    label(list, "Y   Remix", {.x = 234, .y = 729, .size = 19, .colour = uiGold});
    label(list, padHint(state), {.x = 411, .y = 729, .size = 18, .colour = uiMuted});
    label(list, "< >  River      1-4  Players      C  Format",
          {.x = 1217, .y = 728, .size = 19, .colour = uiMuted, .align = right, .weight = Weight::medium});
}

void drawNotices(UiList& list, const GameState& state) {
    if (state.setup.phoneEnabled) {
        panel(list, {30, 116, 327, 41}, 10, panelNavy);
        label(list, TextLine("LAN   /   Port {}   /   {} phones", phonePort, state.phonesConnected),
              {.x = 193, .y = 125, .size = 18, .colour = uiAccent, .align = centre});
    }
    // A time of 0 counts as no best time for the chosen river, and the box is left out.
    if (const float best = state.setup.bestTime[indexOf(state.setup.river)]; best > 0) {
        panel(list, {971, 107, 279, 44}, 9, glassNavy);
        label(list, TextLine("Best   {}", formatRaceTime(best).view()),
              {.x = 1110, .y = 117, .size = 20, .align = centre});
    }
    if (state.toastTimer > 0) {
        panel(list, {422, 489, 436, 57}, 13, panelNavy);
        label(list, state.toastText, {.x = 640, .y = 502, .size = 24, .colour = uiGold, .align = centre});
    }
}

void drawSeedEntry(UiList& list, const GameState& state) {
    dim(list, translucent(0x07192c, 165));
    panel(list, {345, 249, 590, 269}, 19, panelNavy);
    label(list, "ENTER A RIVER SEED", {.x = 640, .y = 290, .size = 24, .colour = uiMuted, .align = centre});
    // Tests the number of digits and not the value, so that a typed 0 shows as 000000 and not as
    // dashes.
    label(list, state.typedDigits == 0 ? TextLine("------") : TextLine("{:06}", state.typedSeed),
          {.x = 640, .y = 340, .size = 56, .colour = uiGold, .align = centre});
    label(list, "1-6 digits     /     Enter to load     /     Esc to cancel",
          {.x = 640, .y = 444, .size = 19, .align = centre});
}

} // namespace

void drawTitleScreen(UiList& list, const GameState& state) {
    drawLogo(list);
    button(list, {1046, 30, 204, 60}, "How to play", secondaryButton);

    panel(list, {30, 572, 1220, 199}, 20, panelNavy);
    drawSettings(list, state.setup, state.race.course);
    drawStartButton(list, state.setup.cupFormat);
    drawHints(list, state);

    drawNotices(list, state);
    if (state.seedEntry) {
        drawSeedEntry(list, state);
    }
}

} // namespace kestrovane
