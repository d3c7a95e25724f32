#pragma once

#include <cstdint>
#include <span>

// The outline font, in font units with y up from the baseline. The baker takes it from DejaVu Sans Bold.

namespace kestrovane {

/// A glyph's cell spans the whole em, from `fontAscent` above the baseline downwards.
constexpr float fontUnitsPerEm = 2384;
constexpr float fontAscent = 1901;

constexpr char32_t firstOutlineCodePoint = U' ';
constexpr std::size_t fontGlyphCount = 95;
constexpr std::size_t maxGlyphSegments = 54;

struct FontPoint {
    std::int16_t x;
    std::int16_t y;
};

/// One quadratic piece of a closed contour. A straight piece has its control point midway.
struct OutlineSegment {
    FontPoint start;
    FontPoint control;
    FontPoint end;
};
static_assert(sizeof(OutlineSegment) == 12);

struct FontGlyph {
    std::int16_t advance;
    std::int16_t bearing;
    FontPoint min; ///< With `max`, the bounds of all points of its segments.
    FontPoint max;
    std::uint16_t firstSegment;
    std::uint16_t segmentCount;
};
static_assert(sizeof(FontGlyph) == 16);

/// The baked tables: a glyph for each code point from `firstOutlineCodePoint` on, and the segments of them all.
std::span<const FontGlyph, fontGlyphCount> fontGlyphs();
std::span<const OutlineSegment> fontSegments();

/// Null outside printable ASCII.
inline const FontGlyph* findOutline(char32_t codePoint) {
    const std::size_t index = codePoint - firstOutlineCodePoint;
    return index < fontGlyphCount ? &fontGlyphs()[index] : nullptr;
}

inline std::span<const OutlineSegment> segmentsOf(const FontGlyph& glyph) {
    return fontSegments().subspan(glyph.firstSegment, glyph.segmentCount);
}

} // namespace kestrovane
