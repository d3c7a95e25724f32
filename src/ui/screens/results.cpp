/*
 * Draws the results table, for a single race or for a round of a cup. `resultsRanking` gives the
 * order as boat indices; a row then looks up that boat's time, items and points, while its height
 * on the screen comes from the rank alone. Offline, two buttons follow the table; online, their
 * place stays empty for the lobby's buttons.
 */
#include "game/flow.h"
#include "game/ranking.h"
#include "ui/screens/screens.h"
#include "ui/widgets.h"
#include "ui/wording.h"

namespace kestrovane {
namespace {

// In a cup, the heading and the button below the table depend on the same test, so "CUP RESULTS"
// goes with "Race again" and "CUP STANDINGS" with "Next river".
std::string_view heading(const GameState& state) {
    if (!state.setup.cupFormat) {
        return "RACE RESULTS";
    }
    return cupHasNextRound(state) ? "CUP STANDINGS" : "CUP RESULTS";
}

TextLine subtitle(const GameState& state) {
    return formatCourse(currentRiver(state), state.setup.seed).append("    {}", state.newBest ? " NEW BEST" : "");
}

// `rank` sets the row and the place name, `index` the boat with its colour, name and figures;
// swapping them would mix up the racers. Rank 2 puts the top at 286 + 142 = 428 and the text at
// 442.
void drawRow(UiList& list, const GameState& state, std::size_t rank, std::size_t index) {
    const Boat& boat = state.race.boats[index];
    const bool winner = rank == 0;
    const float top = 286 + 71 * static_cast<float>(rank);
    const float y = top + 14;
    panel(list, {253, top, 776, 61}, 10, winner ? 0x22455a : uiButton);
    label(list, placeNames[rank], {.x = 278, .y = y, .size = 25, .colour = winner ? uiGold : uiInk});
    dot(list, {409, top + 21}, 16, seatColours[index]);
    label(list, displayName(state, index), {.x = 440, .y = y, .size = 24});
    // `finishTime` is shown only for a boat that has finished.
    label(list, boat.finished() ? formatRaceTime(boat.finishTime) : TextLine("DNF"), {.x = 626, .y = y, .size = 24});
    label(list, TextLine("{}", boat.pickupCount), {.x = 830, .y = y, .size = 24});
    label(list, TextLine("{}", state.cupPoints[index]), {.x = 955, .y = y, .size = 24, .colour = uiGold});
}

void drawTable(UiList& list, const GameState& state) {
    caption(list, "PLACE", {278, 252}, uiMuted);
    caption(list, "RACER", {440, 252}, uiMuted);
    caption(list, "TIME", {626, 252}, uiMuted);
    caption(list, "ITEMS", {828, 252}, uiMuted);
    caption(list, "PTS", {951, 252}, uiMuted);
    const Ranking ranking = resultsRanking(state);
    for (std::size_t rank = 0; rank < boatCount; ++rank) {
        drawRow(list, state, rank, ranking[rank]);
    }
}

} // namespace

void drawResultsScreen(UiList& list, const GameState& state) {
    dim(list, translucent(0x071827, 134));
    panel(list, {203, 80, 874, 636}, 24, panelNavy);
    label(list, heading(state), {.x = 640, .y = 120, .size = 41, .align = Align::centre});
    label(list, subtitle(state), {.x = 640, .y = 184, .size = 22, .colour = uiAccent, .align = Align::centre});
    drawTable(list, state);
    // Online, the lobby puts its own buttons here.
    if (!state.net.online) {
        button(list, {252, 604, 338, 74}, "M   River select", secondaryButton);
        button(list, {621, 604, 408, 74}, cupHasNextRound(state) ? "Next river" : "Race again", primaryButton);
    }
}

} // namespace kestrovane
