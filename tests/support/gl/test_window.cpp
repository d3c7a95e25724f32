#include "support/gl/test_window.h"

#include "platform/window.h"

#include <cstdlib>

namespace kestrovane {

GlLoader realGl() {
    // Closing it would unload the driver, and the leak checker would then take all that the driver keeps for lost.
    static PlatformState platform;
    if (platform.window == nullptr && !openWindow(platform, {.gamepads = false})) {
        std::abort();
    }
    return glLoader(platform);
}

Picture readPicture(PixelSize size) {
    const auto readPixels = realGlFunction<PFNGLREADPIXELSPROC>("glReadPixels");
    std::vector<Rgb> bottomUp(static_cast<std::size_t>(size.width) * size.height);
    readPixels(0, 0, size.width, size.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bottomUp.data());

    Picture picture{size};
    for (int y = size.height - 1; y >= 0; --y) {
        for (int x = 0; x < size.width; ++x) {
            picture.pixels.push_back(bottomUp[y * size.width + x] & white);
        }
    }
    return picture;
}

} // namespace kestrovane
