/*
 * Turns the outlines of a font file into C++ source with two tables: one row per glyph, and one
 * flat list of curve segments that the glyph rows point into. The outlines are first checked
 * against the widths and limits that the game relies on, and source is written just when they
 * pass. Both tables must be filled in the same glyph order, because a glyph finds its segments by
 * position alone.
 */
#include "baker/font.h"

#include "baker/font_outline.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <array>

namespace kestrovane::baker {
namespace {

using Line = FixedText<100>;

// Every screen is laid out around these widths, from the space to the tilde.
// clang-format off
constexpr std::array<int, fontGlyphCount> expectedAdvances{
     713,  934, 1067, 1716, 1425, 2052, 1786,  627,  936,  936, 1071, 1716,  778,  850,  778,  748, // space to /
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425,  819,  819, 1716, 1716, 1716, 1188, // 0 to ?
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714,  762,  762, 1587, 1305, 2038, 1714, 1741, // @ to O
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485,  936,  748,  936, 1716, 1024, // P to _
    1024, 1382, 1466, 1214, 1466, 1389,  891, 1466, 1458,  702,  702, 1362,  702, 2134, 1458, 1407, // ` to o
    1466, 1466, 1010, 1219,  979, 1458, 1335, 1892, 1321, 1335, 1192, 1458,  748, 1458, 1716,       // p to ~
};
// clang-format on

/// What keeps the game from using these glyphs; empty when nothing does.
Line findMisfit(std::span<const GlyphOutline> outlines) {
    // The outlines come in character order from the space, one for each expected width, so one
    // index serves both lists. The first misfit ends the search.
    for (std::size_t index = 0; index < outlines.size(); ++index) {
        const auto& [advance, segments] = outlines[index];
        const auto character = static_cast<char>(firstOutlineCodePoint + index);
        if (advance != expectedAdvances[index]) {
            return Line("'{}' advances by {} units instead of {}", character, advance, expectedAdvances[index]);
        }
        if (segments.size() > maxGlyphSegments) {
            return Line("'{}' has more than {} segments", character, maxGlyphSegments);
        }
    }
    return {};
}

struct Bounds {
    FontPoint min{};
    FontPoint max{};
};

Bounds boundsOf(std::span<const OutlineSegment> segments) {
    // Starts from a real point, because starting from zero would stretch the box to the origin. A
    // glyph without segments, such as the space, gets a box of zeros.
    Bounds bounds = segments.empty() ? Bounds{} : Bounds{segments[0].start, segments[0].start};
    for (const OutlineSegment& segment : segments) {
        // A quadratic curve stays inside the triangle of its three points, so taking in the
        // control point makes the box large enough, if sometimes larger than the ink. From (0, 0)
        // by (50, 100) to (100, 0) the curve peaks at 50, but the box reaches 100.
        for (const FontPoint point : {segment.start, segment.control, segment.end}) {
            bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
            bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
        }
    }
    return bounds;
}

Line spelt(FontPoint point) {
    // Doubled braces print as single ones, so the point 3, -4 becomes {3, -4}.
    return Line("{{{}, {}}}", point.x, point.y);
}

std::string glyphRows(std::span<const GlyphOutline> outlines) {
    std::string rows;
    std::size_t firstSegment = 0;
    for (const auto& [advance, segments] : outlines) {
        const auto [min, max] = boundsOf(segments);
        rows += Line("    {{{}, {}, {}, {}, {}, {}}},\n", advance, min.x, spelt(min).view(), spelt(max).view(),
                     firstSegment, segments.size());
        // The running sum is where the next glyph's segments begin. For glyphs with 0, 8 and 12
        // segments the rows say 0, 0 and 8.
        firstSegment += segments.size();
    }
    return rows;
}

std::string segmentRows(std::span<const GlyphOutline> outlines) {
    std::string rows;
    // Goes through the glyphs in the order of glyphRows and leaves none out, which keeps the
    // first-segment numbers right.
    for (const GlyphOutline& outline : outlines) {
        for (const auto& [start, control, end] : outline.segments) {
            rows += Line("    {{{}, {}, {}}},\n", spelt(start).view(), spelt(control).view(), spelt(end).view());
        }
    }
    return rows;
}

std::string sourceOf(std::span<const GlyphOutline> outlines) {
    std::string source = "#include \"assets/font.h\"\nnamespace kestrovane {\n";
    source += "constexpr FontGlyph glyphs[] = {\n" + glyphRows(outlines) + "};\n";
    source += "constexpr OutlineSegment segments[] = {\n" + segmentRows(outlines) + "};\n";
    // The span has a fixed size, so a table with too many or too few rows would not compile.
    source += "std::span<const FontGlyph, fontGlyphCount> fontGlyphs() { return glyphs; }\n";
    source += "std::span<const OutlineSegment> fontSegments() { return segments; }\n";
    return source + "}\n";
}

} // namespace

Baked bakeFont(const std::string& path) {
    const auto outlines = readOutlines(path);
    if (!outlines) {
        return {.refusal = "cannot read the font " + path + "; it comes with the package fonts-dejavu-core"};
    }
    // An empty line means that the font fits. Otherwise the refusal names the first character that
    // does not.
    if (const Line misfit = findMisfit(*outlines); !misfit.view().empty()) {
        return {.refusal = path + " is not the DejaVu Sans Bold that the screens are made for: " + misfit.cString()};
    }
    return {.source = sourceOf(*outlines)};
}

} // namespace kestrovane::baker
