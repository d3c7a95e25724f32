/*
 * Lays out each exhibit of the gallery in a fresh viewer, reads the texts back from the overlay,
 * and checks that each lies within its panel and overlaps no earlier text of the same panel.
 */
#include "ui/gallery.h"

namespace kestrovane {
namespace {

bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.x + inner.width, inner.y + inner.height});
}

bool overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so boxes that merely share an edge do not count as overlapping.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(Layout, EveryTextKeepsToItsPanelAndClearOfItsNeighbours) {
    for (const auto& [name, arrange] : gallery) {
        Viewer game;
        arrange(game);
        const std::vector<ShownText> texts = readTexts(game.look());
        EXPECT_FALSE(texts.empty()) << name;
        for (const ShownText& text : texts) {
            ASSERT_TRUE(text.panel) << name << ": " << text.words;
            EXPECT_TRUE(holds(text.panel->box, text.box)) << name << ": " << text.words;
            // The span ends just before the current text, so a pair is compared once and no text
            // meets itself.
            for (const ShownText& earlier : std::span(texts.data(), &text)) {
                EXPECT_FALSE(earlier.panel->index == text.panel->index && overlap(earlier.box, text.box))
                    << name << ": " << earlier.words << " and " << text.words;
            }
        }
    }
}

} // namespace
} // namespace kestrovane
