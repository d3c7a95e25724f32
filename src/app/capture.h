#pragma once

#include "base/canvas.h"

#include <cstdint>
#include <span>

// A frame as OpenGL reads it back: rows from the bottom up. Alpha means nothing here.

namespace kestrovane {

struct Pixel {
    std::uint8_t red, green, blue, alpha;
};
static_assert(sizeof(Pixel) == 4);

/// FNV-1a, taken over whole pixels.
std::uint32_t hashPixels(std::span<const Pixel> pixels);

/// Whether the frame is all one colour.
bool isBlank(std::span<const Pixel> pixels);

/// Writes a binary PPM file. False leaves the reason in `errno`.
bool savePpm(const char* name, std::span<const Pixel> pixels, PixelSize size);

} // namespace kestrovane
