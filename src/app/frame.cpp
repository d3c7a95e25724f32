/*
 * Runs a frame: first the update, then a picture of each view. The update ticks the online session
 * and takes the phones' controls before the race advances, then passes the new state on to the
 * phones, the sound and the record of best times. All views share `game.view`, so each is rendered
 * before the next is built over it. `game.uploadedAtlasKey` remembers, across views and frames,
 * which atlas the renderer last received.
 */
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
    // The audio callback mixes from this same `game.audio`, so the sound step may change it only
    // while the device is locked.
    lockAudio(game.audioDevice);
    soundStep(game.audio, game.state);
    unlockAudio(game.audioDevice);
}

void saveBestTimes(const LocalSetup& setup) {
    if (!writePersonalBest(setup.seed, setup.bestTime)) {
        logWarning("Failed to write personal best");
    }
}

void offsetBoat(Boat& boat, const Smoothing& offset, float courseLength) {
    if (!boat.finished()) {
        boat.lateral += offset.lateral;
        // The offset must not carry a boat off the course: distance 5 with offset -8 is drawn at
        // 0. Height is likewise kept from going below 0.
        boat.distance = clamp(boat.distance + offset.distance, 0, courseLength);
        boat.height = std::max(boat.height + offset.height, 0.0F);
        boat.heading += offset.heading;
    }
}

/// The state as it is drawn: a guest sees each boat ease from its own prediction to where the host says it is.
GameState withSmoothing(GameState state) {
    // `state` is a copy, so the offsets affect only the picture and never feed back into the race.
    if (state.net.guest()) {
        for (std::size_t index = 0; index < boatCount; ++index) {
            offsetBoat(state.race.boats[index], state.net.smoothing[index], state.race.course.length);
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
        // Glyphs from earlier text may have used up the room, so the atlas is emptied and the view
        // built once more from scratch.
        clearGlyphAtlas(game.atlas);
        count = build();
    }
    return count ? *count : 0;
}

bool drawView(Game& game, PixelSize drawable, std::size_t view) {
    const std::optional<ViewDescription> description = describeView(game, view);
    const auto views = static_cast<int>(viewCount(game.state));
    if (!description || !renderViews(game.renderer, drawable, *description, static_cast<int>(view), views)) {
        return false;
    }
    // Noted only after a successful render. Later views then send the pixels again only if the
    // atlas has changed since.
    game.uploadedAtlasKey = atlasUploadKey(game.atlas);
    return true;
}

} // namespace

FrameOutcome runGameFrame(Game& game, PixelSize drawable, float seconds) {
    if (game.state.quitRequested) {
        return FrameOutcome::quit;
    }
    // In the smoke test nothing advances, so each scene is drawn just as `handleEvent` set it up.
    if (!game.options.smokeMode) {
        updateGame(game, seconds);
    }
    for (std::size_t view = 0; view < viewCount(game.state); ++view) {
        if (!drawView(game, drawable, view)) {
            printLine(Stream::error, "Moxel frame failed");
            return FrameOutcome::failed;
        }
    }
    return FrameOutcome::drawn;
}

void tickWithoutDrawing(Game& game, float seconds) {
    // A request still in flight is followed up even when no room has been joined yet.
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

    // Compared with the phase after the step, so that a new best time is written once, on entering
    // the results, and not on every frame spent there.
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
    // This has to come before the atlas key is read, because building the view can add glyphs or
    // clear the atlas.
    const std::size_t overlayCount = buildView(game, view);
    if (overlayCount == 0) {
        return std::nullopt;
    }
    const bool atlasChanged = game.uploadedAtlasKey != atlasUploadKey(game.atlas);
    // The overlay and the atlas pixels are pointed to, not copied, so the description must be used
    // before the next view is built.
    return ViewDescription{game.view.scene.block,
                           game.view.scene.placed(),
                           {game.view.overlay.data(), overlayCount},
                           atlasChanged ? &game.atlas.pixels : nullptr};
}

} // namespace kestrovane
