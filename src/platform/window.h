#pragma once

#include "platform/state.h"

namespace kestrovane {

struct WindowOptions {
    bool fullScreen = false;
    bool gamepads = true;
};

/// Loads SDL and opens the window with a current OpenGL 3.3 core context, with vsync where it is granted. False
/// comes after a line on standard error, with everything released again.
bool openWindow(PlatformState& platform, WindowOptions options);

/// Releases the gamepads, the context, the window, SDL and its library, in that order.
void closeWindow(PlatformState& platform);

/// Finds an OpenGL function of the current context by name.
inline auto glLoader(const PlatformState& platform) -> void* (*)(const char*) {
    return platform.sdl.GL_GetProcAddress;
}

/// In the units of mouse positions, which on a dense screen are not pixels.
PixelSize windowSize(const PlatformState& platform);

/// In device pixels. It may be empty, and says nothing about `minimised`.
PixelSize drawableSize(const PlatformState& platform);

void swapBuffers(const PlatformState& platform);

void showCursor(PlatformState& platform);
void hideCursor(PlatformState& platform);

} // namespace kestrovane
