#pragma once

#include "assets/colours.h"
#include "base/canvas.h"
#include "renderer/gl.h"

#include <vector>

// A real OpenGL 3.3 core context, in the game's own 1280 x 800 window. It needs a display.

namespace kestrovane {

/// The context's loader. The first call opens the window for the rest of the process, or ends the process.
GlLoader realGl();

/// The driver's own function: `realGlFunction<PFNGLISTEXTUREPROC>("glIsTexture")`.
template <typename Function>
Function realGlFunction(const char* name) {
    return reinterpret_cast<Function>(realGl()(name));
}

/// Pixels row by row, from the top.
struct Picture {
    PixelSize size;
    std::vector<Rgb> pixels;

    Rgb at(int x, int y) const { return pixels.at(y * size.width + x); }
};

/// What has been drawn into a drawable area of this size, which lies in the window's bottom left corner.
Picture readPicture(PixelSize size);

} // namespace kestrovane
