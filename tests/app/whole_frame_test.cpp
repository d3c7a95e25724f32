#include "app/running_game.h"
#include "game/flow.h"
#include "game/smoke_scenes.h"
#include "support/allocation_counter.h"
#include "support/overlay/overlay_reader.h"

namespace kestrovane {
namespace {

/// A game that runs its sound step without a device, and has best times that no race will beat.
class WholeFrame : public testing::Test, protected RunningGame {
protected:
    WholeFrame() {
        game->audioDevice.lock = game->audioDevice.unlock = [](SDL_AudioDeviceID) {};
        game->audioOpen = true;
        state.setup.bestTime.fill(1);
    }

    bool drawsFrame(float seconds = 0) { return runGameFrame(*game, {1280, 800}, seconds) == FrameOutcome::drawn; }
};

TEST_F(WholeFrame, IsDrawnEvenWhenItFindsTheAtlasFull) {
    const auto fillAtlas = [&] { game->atlas.shelf.rowY = atlasSide; };
    fillAtlas();
    EXPECT_TRUE(drawsFrame());

    // The title's glyphs are there now, so this time it is the lobby that finds no room.
    fillAtlas();
    game->session.lobbyScreen = LobbyScreen::joinRace;
    EXPECT_TRUE(drawsFrame());
    EXPECT_TRUE(findText(game->view.overlay, "Join room"));
    EXPECT_EQ(game->uploadedAtlasKey, atlasUploadKey(game->atlas));
}

TEST_F(WholeFrame, AllocatesNothingFromTheTitleToTheResults) {
    bool drawn = true;
    const std::size_t allocations = allocationsDuring([&] {
        drawn &= drawsFrame(0.2F);
        game->session.lobbyScreen = LobbyScreen::joinRace;
        drawn &= drawsFrame(0.2F);
        game->session.lobbyScreen = LobbyScreen::none;
        state.setup.players = boatCount;
        startRace(state);
        for (int frame = 0; frame < 1000 && state.phase != Phase::results; ++frame) {
            lendPhonesToCpuRacers(state);
            drawn &= drawsFrame(0.2F);
        }
    });
    EXPECT_TRUE(drawn);
    EXPECT_EQ(state.phase, Phase::results);
    EXPECT_EQ(allocations, 0U);
}

} // namespace
} // namespace kestrovane
