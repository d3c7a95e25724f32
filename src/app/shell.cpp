/*
 * Takes the program from its options to its exit result in nested layers: runPlatform owns the
 * window, runGame starts and stops the game inside it, and runFrameLoop turns events and elapsed
 * time into frames until the player quits or a frame fails. The game is shut down before the
 * window closes, and a false from an inner layer becomes the result of the whole run.
 */
#include "app/shell.h"

#include "app/events.h"
#include "app/frame.h"
#include "app/smoke_test.h"
#include "platform/events.h"
#include "platform/frame_clock.h"
#include "platform/gamepads.h"
#include "platform/log.h"
#include "platform/window.h"

namespace kestrovane {
namespace {

bool runFrameLoop(PlatformState& platform, Game& game) {
    const auto toGame = [&](const InputEvent& event) { handleEvent(game, event); };
    openControllers(platform, toGame);

    FrameClock clock = startFrameClock(platform);
    while (pumpEvents(platform, toGame)) {
        const PixelSize drawable = drawableSize(platform);
        const float seconds = beginFrame(platform, clock);
        if (platform.minimised || drawable.empty()) {
            // A hidden window still advances the game; the sleep stands in for the swap and the
            // frame cap that are skipped.
            tickWithoutDrawing(game, seconds);
            sleepWhileHidden(platform);
            continue;
        }
        const FrameOutcome outcome = runGameFrame(game, drawable, seconds);
        if (outcome != FrameOutcome::drawn) {
            // Quitting counts as a good end, so only a failed frame makes this false.
            return outcome == FrameOutcome::quit;
        }
        swapBuffers(platform);
        capFrameRate(platform, clock);
    }
    return true;
}

bool runGame(PlatformState& platform, const Options& options) {
    // Being static, it is built from the options of the first call alone.
    static Game game(options, platform.sdl.clipboard);
    if (!initGame(game, glLoader(platform))) {
        printLine(Stream::error, "Moxel OpenGL startup failed");
        return false;
    }
    const bool endedWell = options.smokeMode ? runSmokeTest(platform, game) : runFrameLoop(platform, game);
    shutdownGame(game);
    return endedWell;
}

} // namespace

bool runPlatform(const Options& options) {
    if (options.help) {
        printUsage();
        return true;
    }
    PlatformState platform;
    if (!openWindow(platform, {.fullScreen = options.fullScreen, .gamepads = !options.smokeMode})) {
        return false;
    }
    if (options.smokeMode) {
        printOpenGlVersion(glLoader(platform));
    }
    const bool endedWell = runGame(platform, options);
    closeWindow(platform);
    return endedWell;
}

} // namespace kestrovane
