/*
 * Checks how text turns into glyph instances: placing, measuring, UTF-8 decoding, the substitute
 * glyph and the two ways to run out of room. The fixture draws into a list of sixteen slots over
 * its own cleared atlas, and the tests read the slots back. Successive draws append to the same
 * list, and an error from drawing stays in it, which several tests rely on.
 */
#include "ui/text/atlas.h"
#include "ui/text/draw_text.h"
#include "ui/text/metrics.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace kestrovane {
namespace {

class Text : public testing::Test {
protected:
    Text() { clearGlyphAtlas(*atlas); }

    void draw(std::string_view text, float x = 0, TextStyle style = {24}, Align align = Align::left) {
        drawText(list, text, {x, 7.5F}, style, white, align);
    }

    std::u32string drawnCodePoints() const {
        std::u32string codePoints;
        for (const UiInstance& glyph : list.slots.first(list.count)) {
            // The code point sits in the upper bits of the flags, and the shift drops the lower
            // ones.
            codePoints += glyph.flags >> uiCodePointShift;
        }
        return codePoints;
    }

    std::unique_ptr<GlyphAtlas> atlas = std::make_unique<GlyphAtlas>();
    std::array<UiInstance, 16> slots{};
    // Comes after the atlas and the slots because it refers to both, and members are initialised
    // in the order of declaration.
    UiList list{.slots = slots, .atlas = *atlas};
};

TEST_F(Text, IsTrackedAndKernedFromAWholePixel) {
    draw("AV", 100.3F, {.size = 24, .tracking = 1.5F});
    ASSERT_EQ(list.count, 2U);
    EXPECT_EQ(slots[0].kind, UiKind::glyph);
    EXPECT_EQ(slots[0].rect, glm::vec4(100, 7.5F, 18, 24));
    EXPECT_EQ(slots[0].extra, glm::vec4(2, 2, 20, 26));
    // The start is rounded from 100.3 to 100. V then follows at 100 + (1585 - 140) * 24 / 2384 +
    // 1.5 = 116.047: the advance of A less the kerning, plus the tracking.
    EXPECT_NEAR(slots[1].rect.x, 116.047F, 0.001F);
    EXPECT_EQ(slots[1].order, 1U);
}

TEST_F(Text, IsAlignedByItsWidthAndLeavesSpacesOut) {
    draw("A V", 100, {24}, Align::centre);
    draw("A V", 100, {24}, Align::right);
    ASSERT_EQ(drawnCodePoints(), U"AVAV");
    // The text is 3883 units or 39.09 wide. Centred it starts at 80.45, rounded to 80;
    // right-aligned it starts at 60.91, rounded to 61. The space has no instance but still moves V
    // on by its 713 units.
    EXPECT_EQ(slots[0].rect.x, 80);
    EXPECT_NEAR(slots[1].rect.x, 103.134F, 0.001F);
    EXPECT_EQ(slots[2].rect.x, 61);
}

TEST(TextWidth, AddsAdvancesKerningAndTracking) {
    // The width of one font unit at size 24, so the 1397 units of T come to 14.06. Tracking goes
    // between glyphs and not after the last, the ellipsis is kerned like a full stop, and a
    // negative total becomes zero. Size 2 is measured as 6, the smallest size used. An unknown
    // letter takes the 1188 units of the question mark.
    constexpr float unit = 24 / 2384.0F;
    const struct {
        std::string_view text;
        TextStyle style;
        float width;
    } cases[] = {
        {"", {24}, 0},
        {"T", {.size = 24, .tracking = 5}, 1397 * unit},
        {"T.", {24}, (1397 - 140 + 778) * unit},
        {"T…", {24}, (1397 - 140) * unit + 24 * 0.82F},
        {"T’", {24}, 1397 * unit + 24 * 0.36F},
        {"TĮ", {24}, (1397 + 1188) * unit}, // Its low byte is a full stop.
        {"ii", {.size = 24, .tracking = -100}, 0},
        {"T", {2}, 1397 * 6 / 2384.0F},
    };
    for (const auto& [text, style, width] : cases) {
        EXPECT_NEAR(measureText(text, style), width, 0.001F) << text;
    }
}

TEST_F(Text, ReadsEachByteOfBrokenUtf8AsAQuestionMark) {
    // A broken sequence costs one question mark per byte, and reading resumes at the next byte, so
    // the x after a cut-off arrow survives. The rows cover stray and missing continuation bytes,
    // overlong forms, a surrogate, a value above U+10FFFF and lead bytes that UTF-8 does not have.
    const struct {
        std::string_view bytes;
        std::u32string_view codePoints;
    } cases[] = {
        {"ÿ→\xf4\x8f\xbf\xbf", U"ÿ→\U0010ffff"},
        {"\x80x", U"?x"},
        {"\xe2\x86x", U"??x"},
        {std::string_view("→", 2), U"??"},
        {"\xc0\xaf\xe0\x9f\xbf", U"?????"},
        {"\xed\xa0\x80", U"???"},
        {"\xf4\x90\x80\x80", U"????"},
        {"\xf8\x88\x80\x80\x80\xff", U"??????"},
    };
    for (const auto& [bytes, codePoints] : cases) {
        // The rows yield 28 glyphs in all, more than the sixteen slots, so each starts from an
        // empty list.
        list.count = 0;
        draw(bytes);
        EXPECT_TRUE(drawnCodePoints() == codePoints) << testing::PrintToString(bytes);
    }
}

TEST_F(Text, ShowsAQuestionMarkForWhatHasNoGlyph) {
    draw("?ÿ\n");
    EXPECT_EQ(atlas->glyphCount, 1U);
    EXPECT_EQ(slots[1].extra, slots[0].extra);
    EXPECT_EQ(slots[2].extra, slots[0].extra);
}

TEST_F(Text, ThatOverflowsIsCountedAndStopsAllLaterText) {
    list.slots = list.slots.first(2);
    draw("abc d");
    EXPECT_EQ(list.count, 2U);
    // Two glyphs fit; c and d are dropped, while the space needs no slot and is not counted. The
    // dropped letters take no room in the atlas either.
    EXPECT_EQ(list.dropped, 2U);
    EXPECT_TRUE(list.overflowed);
    EXPECT_EQ(list.error, ErrorCode::BufferFull);
    EXPECT_EQ(atlas->glyphCount, 2U);

    list.slots = slots;
    draw("e");
    EXPECT_EQ(list.count, 2U);
}

TEST_F(Text, EndsAtTheFirstGlyphThatTheAtlasCannotTake) {
    draw("a");
    atlas->shelf.rowY = atlasSide;
    // The first a is already in the atlas and is drawn again. The b finds no room, and the text
    // ends there, so the last a is missing although its glyph is at hand.
    draw("aba");
    EXPECT_EQ(list.count, 2U);
    EXPECT_EQ(list.error, ErrorCode::AtlasPixelsFull);
}

TEST_F(Text, IsAloneInMakingAFullListAnError) {
    list.slots = list.slots.first(1);
    // Starting at the largest value shows that the count of dropped instances stays there and does
    // not wrap to zero. A plain push reports the full list by its return value and leaves
    // list.error alone.
    list.dropped = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(pushUiInstance(list, {}), ErrorCode::None);
    EXPECT_EQ(pushUiInstance(list, {}), ErrorCode::BufferFull);
    EXPECT_EQ(list.count, 1U);
    EXPECT_EQ(list.dropped, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(list.error, ErrorCode::None);
}

} // namespace
} // namespace kestrovane
