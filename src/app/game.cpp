/*
 * Sets up a `Game`, starts it and shuts it down. The renderer starts first, so that its failure
 * leaves no service running, and it is released last.
 */
#include "app/game.h"

#include "assets/meshes.h"
#include "base/phone_port.h"
#include "game/flow.h"
#include "online/lobby.h"
#include "phone/phone_server.h"
#include "platform/personal_best.h"

namespace kestrovane {
namespace {

Mixer mixerOf(AudioState& audio) {
    // The callback finds its state through the context pointer, so `audio` must stay at one
    // address while the device is open.
    return {[](void* context, std::span<float> samples) { mixAudio(*static_cast<AudioState*>(context), samples); },
            &audio};
}

void startServices(Game& game) {
    game.audioOpen = openAudio(game.audioDevice, mixerOf(game.audio));
    loadBestTimes(game);
    if (game.options.joinText) {
        joinAtStart(game.online(), *game.options.joinText);
    }
    if (game.options.lanMode) {
        // If the server does not start, the game goes on with phones disabled.
        game.state.setup.phoneEnabled = startPhoneServer(game.phones, phonePort);
    }
}

} // namespace

// `roomClient` reads the member `options`, which must therefore stay declared before it.
Game::Game(const Options& startOptions, const Clipboard& systemClipboard)
    : options(startOptions), clipboard(systemClipboard), roomClient{.origin = options.serverOrigin} {
    clearGlyphAtlas(atlas);
    backToRiverSelect(state);
}

bool initGame(Game& game, GlLoader loader) {
    if (!initRenderer(game.renderer, loader, meshLibrary())) {
        return false;
    }
    if (!game.options.smokeMode) {
        startServices(game);
    }
    return true;
}

void shutdownGame(Game& game) {
    closeRoomClient(game.roomClient, game.session);
    stopPhoneServer(game.phones);
    closeAudio(game.audioDevice);
    game.audioOpen = false;
    shutdownRenderer(game.renderer);
}

void loadBestTimes(Game& game) {
    LocalSetup& setup = game.state.setup;
    // `bestSeed` starts empty, so the first offline call reads the file; later calls with the same
    // seed return without touching it.
    if (!game.state.net.online && game.bestSeed != setup.seed) {
        game.bestSeed = setup.seed;
        setup.bestTime = readPersonalBest(setup.seed);
    }
}

} // namespace kestrovane
