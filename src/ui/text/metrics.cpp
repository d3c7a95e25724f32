/*
 * Turns a code point and a size into two kinds of room: how far the pen moves along a line, and
 * how large a cell the glyph is painted in. Both look for an outline first, then for a symbol, and
 * otherwise measure `replacementGlyph` instead. A line's width is the sum of its pair advances,
 * with each code point passed on as the `previous` of the next.
 */
#include "ui/text/metrics.h"

#include "assets/font.h"
#include "assets/kerning.h"
#include "assets/symbols.h"
#include "ui/text/utf8.h"

#include <cmath>

namespace kestrovane {
namespace {

constexpr int smallestSpacedSize = 6;
constexpr int smallestCellHeight = 3;
constexpr int largestSize = 1020;

float pixelsPerUnit(int size) {
    return static_cast<float>(size) / fontUnitsPerEm;
}

PixelSize cellAround(float inkWidth, int height) {
    // Adds the two margin pixels after rounding up, so ink 10.2 pixels wide gets a cell of 11 + 2
    // = 13.
    return {std::clamp(static_cast<int>(std::ceil(inkWidth)) + 2, 4, 256), height};
}

// Spans from the origin, or from ink that starts left of it, to the further of advance and ink.
// With `min.x` -50, `max.x` 600 and an advance of 580 that is 650 units. `rasterizeOutline` starts
// from the same left edge, so the two must change together.
PixelSize glyphBox(const FontGlyph& glyph, int height) {
    if (glyph.segmentCount == 0) {
        // Without ink only the two margins remain.
        return {2, height};
    }
    const int units = std::max(glyph.advance, glyph.max.x) - std::min<int>(glyph.min.x, 0);
    return cellAround(static_cast<float>(units) * pixelsPerUnit(height), height);
}

} // namespace

bool hasGlyph(char32_t codePoint) {
    return findOutline(codePoint) != nullptr || findSymbol(codePoint) != nullptr;
}

float glyphAdvance(char32_t codePoint, int size) {
    if (const FontGlyph* glyph = findOutline(codePoint)) {
        return pixelsPerUnit(size) * glyph->advance;
    }
    if (const SymbolGlyph* symbol = findSymbol(codePoint)) {
        return static_cast<float>(size) * symbol->advance;
    }
    // This ends only because `replacementGlyph` has a glyph of its own; without one it would
    // recurse for ever.
    return glyphAdvance(replacementGlyph, size);
}

float kerning(std::optional<char32_t> previous, char32_t codePoint, int size) {
    return previous ? static_cast<float>(kerningUnits(*previous, codePoint) * size) / fontUnitsPerEm : 0;
}

float pairAdvance(std::optional<char32_t> previous, char32_t codePoint, const TextStyle& style) {
    // Advance and kerning share the clamped size, while tracking is already in pixels and stays as
    // it is.
    const int size = std::clamp<int>(style.size, smallestSpacedSize, largestSize);
    const float advance = glyphAdvance(codePoint, size);
    return previous ? advance + (style.tracking + kerning(previous, codePoint, size)) : advance;
}

float measureText(std::string_view text, const TextStyle& style) {
    float width = 0;
    std::optional<char32_t> previous;
    while (!text.empty()) {
        const char32_t codePoint = takeCodePoint(text);
        width += pairAdvance(previous, codePoint, style);
        previous = codePoint;
    }
    // Strong negative tracking can take the sum below 0.
    return std::max(width, 0.0F);
}

PixelSize glyphSize(char32_t codePoint, int size) {
    const int height = std::clamp(size, smallestCellHeight, largestSize);
    if (const FontGlyph* glyph = findOutline(codePoint)) {
        return glyphBox(*glyph, height);
    }
    if (const SymbolGlyph* symbol = findSymbol(codePoint)) {
        return cellAround(static_cast<float>(height) * symbol->advance, height);
    }
    return glyphSize(replacementGlyph, size);
}

} // namespace kestrovane
