/*
 * Tests the glyph atlas and the font outlines it draws from. Each Atlas test starts with a cleared
 * atlas; add draws a glyph or finds the one already there, and coverage and allInk read back the
 * pixels. The Font tests check the outline tables against fixed numbers and against themselves.
 * The last test joins both: placementOf works out from the outline whether a pixel's centre is
 * inside, and the drawn pixel must agree.
 */
#include "ui/text/atlas.h"
#include "ui/text/rasteriser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>
#include <utility>

namespace kestrovane {
namespace {

class Atlas : public testing::Test {
protected:
    Atlas() { clearGlyphAtlas(*atlas); }

    Result<AtlasCell> add(char32_t codePoint, int size, Weight weight = Weight::bold) {
        return rasterizeGlyph(*atlas, {codePoint, static_cast<std::int16_t>(size), weight});
    }

    int coverage(const AtlasCell& cell, int column, int row) const {
        return atlas->pixels.at((cell.y + row) * atlasSide + cell.x + column);
    }

    int allInk() const { return std::accumulate(atlas->pixels.begin(), atlas->pixels.end(), 0); }

    std::unique_ptr<GlyphAtlas> atlas = std::make_unique<GlyphAtlas>();
};

TEST_F(Atlas, PacksCellsOntoShelvesTwoPixelsApart) {
    // Each cell starts 2 pixels after the one before: 2 + 18 + 2 = 22, then 22 + 11 + 2 = 35, then
    // 35 + 17 + 2 = 54.
    EXPECT_EQ(*add('A', 24), (AtlasCell{2, 2, {18, 24}}));
    EXPECT_EQ(*add('g', 14, Weight::medium), (AtlasCell{22, 2, {11, 14}}));
    EXPECT_EQ(*add(U'→', 20), (AtlasCell{35, 2, {17, 20}}));
    EXPECT_EQ(*add('i', 1), (AtlasCell{54, 2, {4, 3}}));

    // With 18 columns left before 1022, 'V' still fits on the first shelf. The next glyph starts a
    // shelf below the tallest cell: 2 + 24 + 2 = 28.
    atlas->shelf.cursorX = 1022 - 18;
    EXPECT_EQ(add('V', 24)->y, 2);
    EXPECT_EQ(*add('g', 14), (AtlasCell{2, 28, {11, 14}}));
}

TEST_F(Atlas, AsksForAnUploadOnlyWhenItsPixelsChanged) {
    std::uint32_t uploaded = atlasUploadKey(*atlas);
    // The exchange stores the present key and returns the one before, so each call tells of
    // changes since the last call.
    const auto changed = [&] { return std::exchange(uploaded, atlasUploadKey(*atlas)) != atlasUploadKey(*atlas); };
    // 'ÿ' is drawn as '?', so asking for '?' next must find this cell and leave the pixels alone.
    const AtlasCell cell = *add(U'ÿ', 20);
    EXPECT_TRUE(changed());
    EXPECT_EQ(*add(U'ÿ', 20), cell);
    EXPECT_EQ(*add('?', 20), cell);
    EXPECT_FALSE(changed());

    // The glyph comes back in the same cell, but its pixels were cleared and redrawn, so the key
    // must differ.
    clearGlyphAtlas(*atlas);
    EXPECT_EQ(allInk(), 0);
    EXPECT_EQ(*add('?', 20), cell);
    EXPECT_GT(allInk(), 0);
    EXPECT_TRUE(changed());
}

TEST_F(Atlas, StillFindsItsGlyphsWhenAllEntriesAreTaken) {
    // 32 characters, 4 weights and 8 sizes give 1024 different glyphs: 200 is '8' at size 4 with
    // weight 2.
    const auto addNumber = [&](int n) { return add('0' + n % 32, 3 + n / 128, static_cast<Weight>(n / 32 % 4)); };
    std::vector<AtlasCell> cells;
    for (int n = 0; n < 1024; ++n) {
        cells.push_back(*addNumber(n));
    }
    EXPECT_EQ(add('z', 3).error(), ErrorCode::AtlasEntriesFull);
    EXPECT_EQ(add(U'ÿ', 3).error(), ErrorCode::AtlasEntriesFull);
    for (int n = 0; n < 1024; ++n) {
        ASSERT_EQ(*addNumber(n), cells[n]) << n;
    }
}

TEST_F(Atlas, RunsOutOfPixelsAtItsLowerEdge) {
    EXPECT_EQ(*add('W', 2000), (AtlasCell{2, 2, {256, 1020}}));
    // Too far right for another cell, so 'i' needs a new shelf at 2 + 1020 + 2 = 1024, where no
    // room is left.
    atlas->shelf.cursorX = 1020;
    EXPECT_EQ(add('i', 3).error(), ErrorCode::AtlasPixelsFull);
    EXPECT_EQ(atlas->glyphCount, 1U);
}

TEST_F(Atlas, GivesEachHeavierWeightMoreInk) {
    for (const char32_t codePoint : {U'S', U'↶'}) {
        int lighter = 0;
        for (const Weight weight : {Weight::light, Weight::regular, Weight::medium, Weight::bold}) {
            // Otherwise allInk would add up the weights drawn before.
            clearGlyphAtlas(*atlas);
            ASSERT_TRUE(add(codePoint, 24, weight));
            const int ink = allInk();
            EXPECT_GT(ink, lighter);
            lighter = ink;
        }
    }
}

TEST_F(Atlas, DrawsSymbolsAlongTheirStrokes) {
    const auto inkAt = [&](char32_t symbol, Point within) {
        // At size 100 the cell is 100 high, so 0.54 down is row 54.
        const AtlasCell cell = *add(symbol, 100);
        return coverage(cell, static_cast<int>(within.x * static_cast<float>(cell.size.width)),
                        static_cast<int>(within.y * 100));
    };
    EXPECT_EQ(inkAt(U'—', {0.5F, 0.54F}), 255);
    EXPECT_EQ(inkAt(U'—', {0.5F, 0.4F}), 0);
    EXPECT_EQ(inkAt(U'…', {0.355F, 0.76F}), 0);
    EXPECT_EQ(inkAt(U'↶', {0.515F, 0.385F}), 255); // The top of the bow,
    EXPECT_EQ(inkAt(U'↶', {0.58F, 0.63F}), 0);     // and its chord.
}

TEST(Font, IsDejaVuSansBoldUnscaledAndUnhinted) {
    const struct {
        char codePoint;
        int advance;
        int bearing;
        FontPoint min;
        FontPoint max;
        int segmentCount;
    } records[] = {
        {'A', 1585, 10, {10, 0}, {1575, 1493}, 11},
        {'?', 1188, 141, {141, 0}, {1055, 1520}, 26},
        {'@', 2048, 135, {135, -356}, {1903, 1440}, 54},
    };
    for (const auto& [codePoint, advance, bearing, min, max, segmentCount] : records) {
        const FontGlyph& glyph = *findOutline(codePoint);
        EXPECT_EQ(std::tuple(glyph.advance, glyph.bearing, glyph.min.x, glyph.min.y, glyph.max.x, glyph.max.y,
                             glyph.segmentCount),
                  std::tuple(advance, bearing, min.x, min.y, max.x, max.y, segmentCount))
            << codePoint;
    }
    EXPECT_EQ(fontSegments().size(), 1477U);
}

TEST(Font, BoxesEveryGlyphByItsOwnSegmentsWithinTheFontsBounds) {
    std::size_t nextSegment = 0;
    FontPoint least{0, 0};
    FontPoint greatest{0, 0};
    for (const FontGlyph& glyph : fontGlyphs()) {
        // The glyphs' segments follow one another without gaps or overlaps, in the order of the
        // glyphs.
        EXPECT_EQ(glyph.firstSegment, nextSegment);
        nextSegment += glyph.segmentCount;
        EXPECT_LE(glyph.segmentCount, maxGlyphSegments);
        EXPECT_TRUE(glyph.advance >= 627 && glyph.advance <= 2259) << glyph.advance;
        // Nothing to box, and the first segment read below would not be its own.
        if (glyph.segmentCount == 0) {
            continue;
        }
        FontPoint min = segmentsOf(glyph)[0].start;
        FontPoint max = min;
        for (const auto& [start, control, end] : segmentsOf(glyph)) {
            for (const FontPoint point : {start, control, end}) {
                min = {std::min(min.x, point.x), std::min(min.y, point.y)};
                max = {std::max(max.x, point.x), std::max(max.y, point.y)};
            }
        }
        EXPECT_EQ(std::tuple(glyph.bearing, glyph.min.x, glyph.min.y, glyph.max.x, glyph.max.y),
                  std::tuple(min.x, min.x, min.y, max.x, max.y))
            << glyph.firstSegment;
        least = {std::min(least.x, min.x), std::min(least.y, min.y)};
        greatest = {std::max(greatest.x, max.x), std::max(greatest.y, max.y)};
    }
    EXPECT_EQ(nextSegment, fontSegments().size());
    EXPECT_EQ(std::tuple(least.x, least.y, greatest.x, greatest.y), std::tuple(-115, -483, 2195, 1638));
}

TEST(Font, HoldsClosedContoursWithinItsCell) {
    for (const FontGlyph& glyph : fontGlyphs()) {
        // A closed contour ends where it starts, so its steps add up to 0, and so do those of
        // several.
        std::pair<int, int> travel;
        for (const OutlineSegment& segment : segmentsOf(glyph)) {
            travel.first += segment.end.x - segment.start.x;
            travel.second += segment.end.y - segment.start.y;
        }
        EXPECT_EQ(travel, std::pair(0, 0));
        EXPECT_TRUE(glyph.max.y <= fontAscent && glyph.min.y >= fontAscent - fontUnitsPerEm);
    }
}

struct Placement {
    bool inside = false;
    double clearance = 1e9; ///< From the outline, in font units.
};

/// Judges a point against the outline cut into straight pieces, which shares no arithmetic with the rasteriser.
Placement placementOf(const FontGlyph& glyph, double x, double y) {
    constexpr int pieces = 6;
    Placement placement;
    for (const auto& [start, control, end] : segmentsOf(glyph)) {
        double fromX = start.x - x;
        double fromY = start.y - y;
        for (int piece = 1; piece <= pieces; ++piece) {
            const double t = static_cast<double>(piece) / pieces;
            // The point at t on a quadratic Bézier curve: halfway it is a quarter start, half
            // control and a quarter end.
            const double toX = (1 - t) * ((1 - t) * start.x + 2 * t * control.x) + t * t * end.x - x;
            const double toY = (1 - t) * ((1 - t) * start.y + 2 * t * control.y) + t * t * end.y - y;
            const double dx = toX - fromX;
            const double dy = toY - fromY;
            // Each crossing of a ray to the right flips the answer, so an odd number means inside.
            // A piece from (3, -1) to (5, 3) crosses at 3 + 1 * 2 / 4 = 3.5 and counts. A level
            // piece fails the first test, so dy is not 0 in the division.
            placement.inside ^= (fromY > 0) != (toY > 0) && fromX - fromY * dx / dy > 0;
            // How far along the piece its nearest point lies, held between its ends.
            const double along = std::clamp(-(fromX * dx + fromY * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            placement.clearance = std::min(placement.clearance, std::hypot(fromX + along * dx, fromY + along * dy));
            fromX = toX;
            fromY = toY;
        }
    }
    return placement;
}

TEST_F(Atlas, DrawsEveryLetterWithoutHolesOrSpecks) {
    for (const int size : {14, 27, 47}) {
        // Font units for one pixel: the cell's height spans 2384, so size 14 has about 170 to a
        // pixel.
        const double pixel = 2384.0 / size;
        for (char32_t codePoint = '!'; codePoint <= '~'; ++codePoint) {
            const FontGlyph& glyph = *findOutline(codePoint);
            const AtlasCell cell = *add(codePoint, size);
            for (int i = 0; i < cell.size.width * size; ++i) {
                const int row = i / cell.size.width;
                const int column = i % cell.size.width;
                // The pixel's centre in font units. Column 0 lies left of the glyph, so column 1
                // has its centre half a pixel in; rows count down from 1901.
                const auto [inside, clearance] = placementOf(
                    glyph, std::min<int>(glyph.min.x, 0) + (column - 0.5) * pixel, 1901 - (row + 0.5) * pixel);
                // Pixels closer to the outline than 0.6 of a pixel may be partly covered and are
                // not judged; all others must be full or empty.
                ASSERT_TRUE(clearance < 0.6 * pixel || coverage(cell, column, row) == (inside ? 255 : 0))
                    << static_cast<char>(codePoint) << " of size " << size << " at " << column << ", " << row;
            }
        }
    }
}

} // namespace
} // namespace kestrovane
