#include "platform/window.h"

#include "platform/gamepads.h"

namespace kestrovane {
namespace {

/// Passes `done` on, and when it is false tells the player which step failed and SDL's reason.
bool require(const SdlFunctions& sdl, bool done, std::string_view step) {
    if (!done) {
        printLine(Stream::error, "Kestrovane could not {}. {}", step, sdl.GetError());
    }
    return done;
}

bool startSdl(const SdlFunctions& sdl, bool gamepads) {
    if (!require(sdl, sdl.Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) >= 0, "initialize SDL video")) {
        return false;
    }
    if (gamepads && sdl.InitSubSystem(SDL_INIT_GAMECONTROLLER) < 0) {
        printLine(Stream::error, "Gamepads unavailable. {}", sdl.GetError());
    }
    return true;
}

bool configureOpenGl(const SdlFunctions& sdl) {
    const auto set = [&](SDL_GLattr attribute, int value) { return sdl.GL_SetAttribute(attribute, value) >= 0; };
    const bool configured = set(SDL_GL_CONTEXT_MAJOR_VERSION, 3) && set(SDL_GL_CONTEXT_MINOR_VERSION, 3) &&
                            set(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE) &&
                            set(SDL_GL_DOUBLEBUFFER, 1) && set(SDL_GL_DEPTH_SIZE, 24);
    return require(sdl, configured, "configure OpenGL 3.3 core");
}

bool createWindow(PlatformState& platform, bool fullScreen) {
    const Uint32 mode = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | mode;
    platform.window =
        platform.sdl.CreateWindow("Kestrovane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 800, flags);
    return require(platform.sdl, platform.window != nullptr, "create the game window");
}

bool createContext(PlatformState& platform) {
    platform.context = platform.sdl.GL_CreateContext(platform.window);
    return require(platform.sdl, platform.context != nullptr, "create an OpenGL 3.3 context");
}

void askForVsync(PlatformState& platform) {
    platform.vsyncOk = platform.sdl.GL_SetSwapInterval(1) == 0;
    if (!platform.vsyncOk) {
        printLine(Stream::error, "Vsync unavailable, using a 60 Hz frame cap. {}", platform.sdl.GetError());
    }
}

void setCursorShown(PlatformState& platform, bool shown) {
    if (platform.cursorShown != shown) {
        platform.sdl.ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
        platform.cursorShown = shown;
    }
}

} // namespace

bool openWindow(PlatformState& platform, WindowOptions options) {
    if (!loadSdl(platform.sdl)) {
        return false;
    }
    if (!startSdl(platform.sdl, options.gamepads) || !configureOpenGl(platform.sdl) ||
        !createWindow(platform, options.fullScreen) || !createContext(platform)) {
        closeWindow(platform);
        return false;
    }
    askForVsync(platform);
    return true;
}

void closeWindow(PlatformState& platform) {
    closeControllers(platform);
    if (platform.context) {
        platform.sdl.GL_DeleteContext(platform.context);
    }
    if (platform.window) {
        platform.sdl.DestroyWindow(platform.window);
    }
    platform.sdl.Quit();
    unloadSdl(platform.sdl);
    platform = {};
}

PixelSize windowSize(const PlatformState& platform) {
    PixelSize size;
    platform.sdl.GetWindowSize(platform.window, &size.width, &size.height);
    return size;
}

PixelSize drawableSize(const PlatformState& platform) {
    PixelSize size;
    platform.sdl.GL_GetDrawableSize(platform.window, &size.width, &size.height);
    return size;
}

void swapBuffers(const PlatformState& platform) {
    platform.sdl.GL_SwapWindow(platform.window);
}

void showCursor(PlatformState& platform) {
    setCursorShown(platform, true);
}

void hideCursor(PlatformState& platform) {
    setCursorShown(platform, false);
}

} // namespace kestrovane
