#pragma once

#include <cstdint>

namespace kestrovane {

/// There is one face; a weight only changes how much ink its edges get.
enum class Weight : std::uint8_t { light, regular, medium, bold };

struct TextStyle {
    std::int16_t size = 0; ///< The height of a glyph's cell, in canvas pixels.
    Weight weight = Weight::bold;
    float tracking = 0; ///< Extra canvas pixels between two glyphs.
};

/// Which part of a text stands at its x.
enum class Align : std::uint8_t { left, centre, right };

} // namespace kestrovane
