/*
 * Fills one view's storage from the game state in a fixed order: the scene, the screen of the
 * current phase, then the lobby in the overlay slots that are left. The scene has to come first
 * because the HUD reads its `block`. Text drawing can fail on the shared atlas, and the two layers
 * handle that differently: the screen is retried here, the lobby's error goes to the caller.
 */
#include "ui/view_build.h"

#include "game/views.h"
#include "scene/scene.h"
#include "ui/hud/hud.h"
#include "ui/lobby/lobby.h"
#include "ui/screens/screens.h"

namespace kestrovane {
namespace {

// Two views lie one above the other, each as wide as the canvas and half as high.
constexpr float stackedViewAspect = 2 * canvasWidth / canvasHeight;

void buildPhaseScene(Scene& scene, const GameState& state, std::size_t player) {
    if (state.phase == Phase::title || state.phase == Phase::guide) {
        buildScene(scene, state.race, 0, state.animClock, CameraMode::titleOrbit);
        return;
    }
    // The results use the chase camera, whatever the player had chosen.
    const bool inBoat = state.phase != Phase::results && state.inBoatCamera[player];
    buildScene(scene, state.race, player, state.animClock, inBoat ? CameraMode::inBoat : CameraMode::chase);
    if (viewCount(state) == 2) {
        scene.block.aspect = stackedViewAspect;
    }
}

Result<std::size_t> buildScreenUi(ViewStorage& view, GlyphAtlas& atlas, const GameState& state, std::size_t player) {
    buildPhaseScene(view.scene, state, player);
    UiList list{.slots = view.overlay, .atlas = atlas, .pointer = state.pointer};
    switch (state.phase) {
    case Phase::title: drawTitleScreen(list, state); break;
    case Phase::guide: drawGuideScreen(list); break;
    case Phase::countdown:
    case Phase::racing: buildHud(list, state, view.scene.block, player); break;
    case Phase::paused: drawPauseScreen(list); break;
    case Phase::results: drawResultsScreen(list, state); break;
    }
    if (failed(list.error)) {
        return list.error;
    }
    return list.count;
}

} // namespace

Result<std::size_t> buildViewUi(ViewStorage& view, GlyphAtlas& atlas, const GameState& state,
                                const OnlineSession& session, const RoomClient& client, std::size_t player) {
    Result<std::size_t> screenCount = buildScreenUi(view, atlas, state, player);
    if (!screenCount) {
        // Clearing drops the glyphs that the first attempt placed, so the whole screen is built
        // again. The new list counts from 0 and overwrites the same slots.
        clearGlyphAtlas(atlas);
        screenCount = buildScreenUi(view, atlas, state, player);
    }
    if (!screenCount) {
        // This is a successful count of 0, so the caller gets the scene without an overlay, and
        // the lobby is skipped too.
        return 0;
    }

    // Starts right behind the screen's instances: after 40 of those, 10 from the lobby make a
    // total of 50.
    UiList lobby{.slots = std::span(view.overlay).subspan(*screenCount), .atlas = atlas, .pointer = state.pointer};
    if (session.lobbyOpen() || state.phase == Phase::title || state.net.online) {
        drawLobbyOverlay(lobby, state, session, client);
    }
    if (failed(lobby.error)) {
        return lobby.error;
    }
    return *screenCount + lobby.count;
}

} // namespace kestrovane
