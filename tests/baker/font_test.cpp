/*
 * Checks that a font which is absent or has the wrong glyph widths yields a reason and no source
 * at all.
 */
#include "baker/font.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kestrovane::baker {
namespace {

TEST(FontBaker, SaysWhyItRefusesAFont) {
    const std::filesystem::path folder = std::filesystem::path(KESTROVANE_FONT).parent_path();
    // The second case needs DejaVuSans.ttf to lie beside the configured font.
    const std::pair<const char*, const char*> cases[] = {
        {"Missing.ttf", "fonts-dejavu-core"},
        {"DejaVuSans.ttf", "' ' advances by 651 units instead of 713"},
    };
    for (const auto& [file, reason] : cases) {
        const Baked baked = bakeFont(folder / file);
        EXPECT_NE(baked.refusal.find(reason), std::string::npos) << baked.refusal;
        EXPECT_EQ(baked.source, "");
    }
}

} // namespace
} // namespace kestrovane::baker
