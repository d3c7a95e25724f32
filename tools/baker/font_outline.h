#pragma once

#include "assets/font.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrovane::baker {

/// One glyph as the font's file has it: unscaled and unhinted.
struct GlyphOutline {
    int advance = 0;
    std::vector<OutlineSegment> segments;
};

/// The glyphs of printable ASCII, in order. Nothing when the file is no TrueType font that has them all.
std::optional<std::vector<GlyphOutline>> readOutlines(const std::string& path);

} // namespace kestrovane::baker
