#pragma once

#include "base/canvas.h"

#include <array>
#include <span>

// The arrows and punctuation that the outline font lacks, drawn as pen strokes. Coordinates run from 0 to 1 across
// the glyph's cell, y down.

namespace kestrovane {

struct SymbolStroke {
    Point from;
    Point control; ///< Of a quadratic curve; unused by a straight stroke.
    Point to;
    bool curved = false;
};

struct SymbolGlyph {
    char32_t codePoint = 0;
    float advance = 0; ///< In em.
    std::array<SymbolStroke, 6> strokes{};
    std::size_t strokeCount = 0;

    std::span<const SymbolStroke> drawn() const { return {strokes.data(), strokeCount}; }
};

/// Null when `codePoint` is not one of the symbols.
const SymbolGlyph* findSymbol(char32_t codePoint);

} // namespace kestrovane
