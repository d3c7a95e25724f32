/*
 * Assembles the whole display for one player from the parts and adds the camera and pause buttons
 * itself. buildHud gathers the player's boat, keys, rank and view width into one Hud, which each
 * part then reads. That Hud refers to the state without owning it and lasts for this call only.
 */
#include "ui/hud/hud.h"

#include "game/views.h"
#include "ui/hud/parts.h"

namespace kestrovane {
namespace {

void drawCameraButton(UiList& list, bool inBoat) {
    const Rgb colour = inBoat ? uiGold : uiInk;
    panel(list, {755, 22, 84, 52}, 10, glassNavy);
    panel(list, {779, 37, 36, 24}, 4, colour);
    panel(list, {789, 32, 16, 8}, 2, colour);
    // Position is the corner of the dot's box: 788 + 9 and 792 + 5 both centre the lens on x =
    // 797.
    dot(list, {788, 40}, 18, panelNavy);
    dot(list, {792, 44}, 10, colour);
}

void drawPauseButton(UiList& list) {
    panel(list, {604, 22, 72, 52}, 10, glassNavy);
    panel(list, {629, 36, 7, 24}, 2, uiInk);
    panel(list, {644, 36, 7, 24}, 2, uiInk);
}

} // namespace

void buildHud(UiList& list, const GameState& state, const SceneBlock& camera, std::size_t player) {
    const Hud hud{.state = state,
                  .player = player,
                  .boat = state.race.boats[player],
                  .keys = controlKeyNames[state.net.online ? 0 : player],
                  .ranking = raceRanking(state.race.boats),
                  .rank = boatPlace(state.race.boats, player) - 1,
                  .widen = viewCount(state) == 2 ? canvasWidth / 2 : 0};

    // First in the list, so that the panels lie over the markers.
    drawRivalMarkers(list, hud, camera);
    drawStanding(list, hud);
    drawProgress(list, hud);
    if (isHuman(state, player)) {
        drawCameraButton(list, state.inBoatCamera[player]);
    }
    if (!state.net.online) {
        drawPauseButton(list);
    }
    drawSpeed(list, hud);
    drawItems(list, hud);
    drawAnnouncement(list, hud);
}

} // namespace kestrovane
