#pragma once

#include "app/options.h"
#include "game/sound.h"
#include "game/state.h"
#include "online/room_client.h"
#include "online/session.h"
#include "phone/hub.h"
#include "platform/audio_device.h"
#include "platform/clipboard.h"
#include "renderer/renderer.h"
#include "ui/text/atlas.h"
#include "ui/view_build.h"

namespace kestrovane {

/// Every long-lived record of one running game, at its full capacity. It takes two megabytes and other threads hold
/// addresses inside it, so keep it off the stack and in one place.
struct Game {
    /// On the title screen over the attract race, with no device, file or socket opened yet.
    Game(const Options& startOptions, const Clipboard& systemClipboard);

    OnlineContext online() { return {state, session, roomClient, clipboard}; }

    const Options options;
    const Clipboard clipboard;

    GameState state;
    std::optional<std::uint32_t> bestSeed; ///< The seed whose best times `state` holds.

    OnlineSession session;
    RoomClient roomClient;
    PhoneHub phones;

    AudioState audio;
    AudioDevice audioDevice;
    bool audioOpen = false;

    ViewStorage view; ///< Rebuilt for each view of each frame.
    GlyphAtlas atlas;
    std::optional<std::uint32_t> uploadedAtlasKey;
    RendererState renderer;
};

/// Starts the renderer and, outside the smoke test, sound, best times and what the options ask for. Only the
/// renderer's failure is a failure, and then nothing needs shutting down.
bool initGame(Game& game, GlLoader loader);

/// Leaves the room, ends every thread and releases the renderer. The OpenGL context must still be current.
void shutdownGame(Game& game);

/// Offline, reads the best times of the current seed unless they are already held.
void loadBestTimes(Game& game);

} // namespace kestrovane
