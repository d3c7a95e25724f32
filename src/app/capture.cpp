/*
 * Boils a frame down to a hash or a check for blankness, or saves it as a picture. Alpha is left
 * out of all three.
 */
#include "app/capture.h"

#include "platform/files.h"

#include <algorithm>
#include <vector>

namespace kestrovane {
namespace {

std::uint32_t colourOf(const Pixel& pixel) {
    // Red 1, green 2 and blue 3 give 0x030201.
    return pixel.red | pixel.green << 8 | pixel.blue << 16;
}

bool writeRow(std::FILE* file, std::span<const Pixel> row) {
    std::vector<std::uint8_t> bytes;
    for (const Pixel& pixel : row) {
        bytes.insert(bytes.end(), {pixel.red, pixel.green, pixel.blue});
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

} // namespace

std::uint32_t hashPixels(std::span<const Pixel> pixels) {
    std::uint32_t hash = 0x811c9dc5;
    for (const Pixel& pixel : pixels) {
        hash = (hash ^ colourOf(pixel)) * 16777619;
    }
    return hash;
}

bool isBlank(std::span<const Pixel> pixels) {
    // No two neighbours differ only if all pixels are equal. An empty frame counts as blank.
    return std::ranges::adjacent_find(pixels, std::not_equal_to(), colourOf) == pixels.end();
}

bool savePpm(const char* name, std::span<const Pixel> pixels, PixelSize size) {
    std::FILE* const file = openFile(name, "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = std::fprintf(file, "P6\n%d %d\n255\n", size.width, size.height) > 0;
    // PPM wants the top row first, so a frame of three rows is written as 2, 1, 0.
    for (int row = size.height - 1; written && row >= 0; --row) {
        written = writeRow(file, pixels.subspan(static_cast<std::size_t>(row) * size.width, size.width));
    }
    // Closing comes first in the condition so that it happens even after a failed write. It can
    // fail itself, when buffered bytes are flushed.
    return std::fclose(file) == 0 && written;
}

} // namespace kestrovane
