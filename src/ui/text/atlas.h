#pragma once

#include "base/canvas.h"
#include "base/result.h"
#include "renderer/view.h"
#include "ui/text/style.h"

// Glyphs are rasterised on first use and packed onto shelves, where they stay until the atlas is cleared.

namespace kestrovane {

constexpr std::size_t maxAtlasGlyphs = 1024;

struct GlyphKey {
    char32_t codePoint = 0;
    std::int16_t size = 0;
    Weight weight = Weight::light;

    bool operator==(const GlyphKey&) const = default;
};

/// Where a glyph lies in the atlas, in pixels.
struct AtlasCell {
    int x = 0;
    int y = 0;
    PixelSize size;

    bool operator==(const AtlasCell&) const = default;
};

struct GlyphCacheEntry {
    GlyphKey key;
    AtlasCell cell;
    bool valid = false;
};

/// The row of glyphs that is being filled.
struct AtlasShelf {
    int cursorX = 0;
    int rowY = 0;
    int rowHeight = 0;
};

/// A megabyte, so keep it off the stack. It starts as zeros, which cost the executable nothing, and
/// `clearGlyphAtlas` readies it. Main thread only.
struct GlyphAtlas {
    std::array<GlyphCacheEntry, 2 * maxAtlasGlyphs> cache{}; ///< A hash table that is never more than half full.
    std::uint32_t glyphCount = 0;
    std::uint32_t generation = 0; ///< Changes with the pixels, and is never 0 once cleared.
    AtlasShelf shelf;
    AtlasPixels pixels{};
};

/// Forgets every glyph: at start-up, and whenever a view finds the atlas full.
void clearGlyphAtlas(GlyphAtlas& atlas);

/// Finds the glyph's cell, or draws it into a new one. Fails with `AtlasEntriesFull` or `AtlasPixelsFull`.
Result<AtlasCell> rasterizeGlyph(GlyphAtlas& atlas, GlyphKey key);

/// The pixels need uploading whenever this differs from its value at the last upload.
constexpr std::uint32_t atlasUploadKey(const GlyphAtlas& atlas) {
    return atlas.generation * 65537 + atlas.glyphCount;
}

} // namespace kestrovane
