#pragma once

#include "assets/font.h"
#include "assets/symbols.h"
#include "base/maths.h"
#include "ui/text/style.h"

#include <cmath>

namespace kestrovane {

/// A cell of one-byte coverage within a larger image.
struct GlyphCanvas {
    std::uint8_t* topLeft;
    int stride;
    PixelSize size;

    /// Sets every pixel to the coverage, from 0 to 1, that `coverageAt` gives for its centre.
    template <typename Coverage>
    void paint(const Coverage& coverageAt) const {
        for (int row = 0; row < size.height; ++row) {
            for (int column = 0; column < size.width; ++column) {
                const Point centre{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F};
                topLeft[row * stride + column] =
                    static_cast<std::uint8_t>(std::round(255 * clamp01(coverageAt(centre))));
            }
        }
    }
};

/// One coordinate of a quadratic curve at `t`, from 0 to 1.
constexpr float quadraticAt(float start, float control, float end, float t) {
    const float rest = 1 - t;
    return rest * rest * start + 2 * rest * t * control + t * t * end;
}

/// Both fill the whole canvas, whose height is one em.
void rasterizeOutline(const GlyphCanvas& canvas, const FontGlyph& glyph, Weight weight);
void rasterizeSymbol(const GlyphCanvas& canvas, const SymbolGlyph& symbol, Weight weight);

} // namespace kestrovane
