/*
 * Puts the game through its test scenes and judges each from the pixels it leaves in OpenGL.
 * runSmokeTest stops at the first failure; runScene selects a scene with an event, runs a single
 * frame and passes it to checkSmokeFrame, which reads the pixels back for hashing, optional saving
 * and the blank test. The read has to come before the buffer swap, after which the back buffer's
 * contents are undefined.
 */
#include "app/smoke_test.h"

#include "app/capture.h"
#include "app/events.h"
#include "app/frame.h"
#include "game/race_step.h"
#include "game/smoke_scenes.h"
#include "platform/events.h"
#include "platform/log.h"
#include "platform/window.h"

#include <cstdio>
#include <memory>

namespace kestrovane {
namespace {

template <typename... Values>
bool fail(fmt::format_string<Values...> format, Values&&... values) {
    printLine(Stream::error, format, std::forward<Values>(values)...);
    return false;
}

bool interrupted(std::size_t scenesDone) {
    return fail("Smoke test interrupted after {} scenes", scenesDone);
}

bool saveScene(std::span<const Pixel> pixels, PixelSize size, std::size_t sceneNumber) {
    const FixedText<32> name("kestrovane-{:02}.ppm", sceneNumber);
    if (!savePpm(name.cString(), pixels, size)) {
        std::perror(name.cString());
        return false;
    }
    printLine(Stream::output, "Saved {}", name.view());
    return true;
}

bool checkPixels(std::span<const Pixel> pixels, PixelSize size, std::size_t sceneNumber, bool capture) {
    printLine(Stream::output, "Scene {:02}  {}x{}  RGB {:08x}", sceneNumber, size.width, size.height,
              hashPixels(pixels));
    if (capture && !saveScene(pixels, size, sceneNumber)) {
        return false;
    }
    // The blank test comes last, so a blank frame has already had its hash printed and, if asked
    // for, its picture saved.
    return !isBlank(pixels) || fail("Scene {:02} returned a blank frame", sceneNumber);
}

bool runScene(const PlatformState& platform, Game& game, std::uint32_t scene) {
    if (!discardEvents(platform)) {
        // Scenes count from 0, so the current index is also the number already passed: at index 3,
        // scenes 0 to 2 are done.
        return interrupted(scene);
    }
    const PixelSize drawable = drawableSize(platform);
    if (platform.minimised || drawable.empty()) {
        return fail("No drawable surface");
    }
    handleEvent(game, {.kind = EventKind::smokeScene, .code = scene});
    // A fixed step instead of measured time gives the scene the same elapsed time on a slow
    // machine as on a fast one.
    switch (runGameFrame(game, drawable, fixedStepSeconds)) {
    case FrameOutcome::drawn: return checkSmokeFrame(glLoader(platform), drawable, scene + 1, game.options.capture);
    case FrameOutcome::quit: return interrupted(scene);
    case FrameOutcome::failed: break;
    }
    return false;
}

} // namespace

void printOpenGlVersion(GlLoader loader) {
    if (const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(loader("glGetString"))) {
        const auto text = [&](GLenum name) {
            // glGetString may return null, which must not reach the formatter as a C string.
            const GLubyte* const found = getString(name);
            return found != nullptr ? reinterpret_cast<const char*>(found) : "(null)";
        };
        printLine(Stream::output, "OpenGL {} on {}", text(GL_VERSION), text(GL_RENDERER));
    }
}

bool runSmokeTest(const PlatformState& platform, Game& game) {
    for (std::uint32_t scene = 0; scene < smokeSceneCount; ++scene) {
        if (!runScene(platform, game, scene)) {
            return false;
        }
        swapBuffers(platform);
    }
    printLine(Stream::output, "Kestrovane smoke passed for all nine scenes");
    return true;
}

bool checkSmokeFrame(GlLoader loader, PixelSize size, std::size_t sceneNumber, bool capture) {
    const auto readPixels = reinterpret_cast<PFNGLREADPIXELSPROC>(loader("glReadPixels"));
    const auto getError = reinterpret_cast<PFNGLGETERRORPROC>(loader("glGetError"));
    if (readPixels == nullptr || getError == nullptr) {
        return fail("OpenGL readback unavailable");
    }
    // The cast comes first so that the product is computed in std::size_t and not in int.
    const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
    const std::unique_ptr<Pixel[]> pixels(new (std::nothrow) Pixel[count]);
    if (pixels == nullptr) {
        std::perror("Kestrovane capture buffer");
        return false;
    }
    // Four bytes a pixel keep every row a multiple of OpenGL's default pack alignment of 4, so the
    // rows follow each other without padding.
    readPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    // OpenGL keeps an error flag until it is read, so a mistake made while drawing can surface
    // here too.
    if (const GLenum error = getError(); error != GL_NO_ERROR) {
        return fail("Scene {} OpenGL error {:#x}", sceneNumber, error);
    }
    return checkPixels({pixels.get(), count}, size, sceneNumber, capture);
}

} // namespace kestrovane
