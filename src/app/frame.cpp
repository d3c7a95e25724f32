#include "app/frame.h"

#include "app/phones.h"
#include "game/advance.h"
#include "game/views.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/personal_best.h"

namespace kestrovane {
namespace {

void playSounds(Game& game) {
    lockAudio(game.audioDevice);
    soundStep(game.audio, game.state);
    unlockAudio(game.audioDevice);
}

void saveBestTimes(const LocalSetup& setup) {
    if (!writePersonalBest(setup.seed, setup.bestTime)) {
        logWarning("Failed to write personal best");
    }
}

/// The state as it is drawn: a guest sees each boat ease from its own prediction to where the host says it is.
GameState withSmoothing(GameState state) {
    for (std::size_t i = 0; i < boatCount && state.net.guest(); ++i) {
        Boat& boat = state.race.boats[i];
        const Smoothing& offset = state.net.smoothing[i];
        if (!boat.finished()) {
            boat.lateral += offset.lateral;
            boat.distance = clamp(boat.distance + offset.distance, 0, state.race.course.length);
            boat.height = std::max(boat.height + offset.height, 0.0F);
            boat.heading += offset.heading;
        }
    }
    return state;
}

/// How many overlay instances the view has; 0 when not even an empty atlas could hold its text.
std::size_t buildView(Game& game, std::size_t view) {
    const GameState shown = withSmoothing(game.state);
    const auto build = [&] {
        return buildViewUi(game.view, game.atlas, shown, game.session, game.roomClient, viewedBoat(shown, view));
    };
    Result<std::size_t> count = build();
    if (!count) {
        clearGlyphAtlas(game.atlas);
        count = build();
    }
    return count ? *count : 0;
}

bool drawViews(Game& game, PixelSize drawable) {
    const std::size_t count = viewCount(game.state);
    for (std::size_t view = 0; view < count; ++view) {
        const std::optional<ViewDescription> description = describeView(game, view);
        if (!description ||
            !renderViews(game.renderer, drawable, *description, static_cast<int>(view), static_cast<int>(count))) {
            return false;
        }
        game.uploadedAtlasKey = atlasUploadKey(game.atlas);
    }
    return true;
}

} // namespace

FrameOutcome runGameFrame(Game& game, PixelSize drawable, float seconds) {
    if (game.state.quitRequested) {
        return FrameOutcome::quit;
    }
    if (!game.options.smoke) {
        updateGame(game, seconds);
    }
    if (!drawViews(game, drawable)) {
        printLine(Stream::error, "Moxel frame failed");
        return FrameOutcome::failed;
    }
    return FrameOutcome::drawn;
}

void tickWithoutDrawing(Game& game, float seconds) {
    if (game.session.inRoom || game.roomClient.inFlight) {
        tickOnlineSession(game.online(), seconds);
        if (game.state.net.online) {
            advanceRace(game.state, seconds);
        }
    }
}

void updateGame(Game& game, float seconds) {
    GameState& state = game.state;
    tickOnlineSession(game.online(), seconds);
    loadBestTimes(game);
    takePhoneControls(state, game.phones, monotonicMs());

    const Phase before = state.phase;
    advanceRace(state, seconds);

    publishToPhones(game.phones, state);
    if (game.audioOpen) {
        playSounds(game);
    }
    if (before != Phase::results && state.phase == Phase::results && state.newBest) {
        saveBestTimes(state.setup);
    }
}

std::optional<ViewDescription> describeView(Game& game, std::size_t view) {
    const std::size_t overlayCount = buildView(game, view);
    if (overlayCount == 0) {
        return std::nullopt;
    }
    const bool atlasChanged = game.uploadedAtlasKey != atlasUploadKey(game.atlas);
    return ViewDescription{game.view.scene.block,
                           game.view.scene.placed(),
                           {game.view.overlay.data(), overlayCount},
                           atlasChanged ? &game.atlas.pixels : nullptr};
}

} // namespace kestrovane
