#include "ui/text/atlas.h"

#include "base/maths.h"
#include "ui/text/metrics.h"
#include "ui/text/rasteriser.h"
#include "ui/text/utf8.h"

#include <atomic>

namespace kestrovane {
namespace {

// Between cells and along the atlas's edges, so that filtering never reads a neighbour.
constexpr int gutter = 2;
constexpr int shelfLimit = atlasSide - gutter;

// Shared by all atlases, so that a renderer can never take one for another.
std::atomic<std::uint32_t> atlasGenerationCounter = 0;

std::uint32_t takeGeneration() {
    const std::uint32_t generation = atlasGenerationCounter.fetch_add(1);
    return generation != 0 ? generation : atlasGenerationCounter.fetch_add(1);
}

/// The entry that holds `key`, or else the free one in which it belongs.
GlyphCacheEntry& entryFor(GlyphAtlas& atlas, GlyphKey key) {
    const std::size_t font = static_cast<std::uint16_t>(key.size) * 4 + indexOf(key.weight);
    // Multiplying by the golden ratio spreads neighbouring keys over the high bits.
    for (std::size_t probe = ((font * 128 + key.codePoint) * 0x9e3779b97f4a7c15) >> 53;; ++probe) {
        GlyphCacheEntry& entry = atlas.cache[probe % atlas.cache.size()];
        if (!entry.valid || entry.key == key) {
            return entry;
        }
    }
}

Result<AtlasCell> reserveCell(AtlasShelf& shelf, PixelSize size) {
    if (shelf.cursorX + size.width > shelfLimit) {
        shelf = {.cursorX = gutter, .rowY = shelf.rowY + shelf.rowHeight + gutter};
    }
    if (shelf.rowY + size.height > shelfLimit) {
        return ErrorCode::AtlasPixelsFull;
    }
    const AtlasCell cell{shelf.cursorX, shelf.rowY, size};
    shelf.cursorX += size.width + gutter;
    shelf.rowHeight = std::max(shelf.rowHeight, size.height);
    return cell;
}

void fillCell(AtlasPixels& pixels, const AtlasCell& cell, GlyphKey key) {
    const GlyphCanvas canvas{&pixels[cell.y * atlasSide + cell.x], atlasSide, cell.size};
    if (const FontGlyph* glyph = findOutline(key.codePoint)) {
        rasterizeOutline(canvas, *glyph, key.weight);
    } else if (const SymbolGlyph* symbol = findSymbol(key.codePoint)) {
        rasterizeSymbol(canvas, *symbol, key.weight);
    }
}

} // namespace

void clearGlyphAtlas(GlyphAtlas& atlas) {
    atlas.pixels.fill(0);
    atlas.cache.fill({});
    atlas.glyphCount = 0;
    atlas.shelf = {.cursorX = gutter, .rowY = gutter};
    atlas.generation = takeGeneration();
}

Result<AtlasCell> rasterizeGlyph(GlyphAtlas& atlas, GlyphKey key) {
    GlyphCacheEntry& entry = entryFor(atlas, key);
    if (entry.valid) {
        return entry.cell;
    }
    if (atlas.glyphCount == maxAtlasGlyphs) {
        return ErrorCode::AtlasEntriesFull;
    }
    if (!hasGlyph(key.codePoint)) {
        return rasterizeGlyph(atlas, {replacementGlyph, key.size, key.weight});
    }
    const Result<AtlasCell> cell = reserveCell(atlas.shelf, glyphSize(key.codePoint, key.size));
    if (cell) {
        fillCell(atlas.pixels, *cell, key);
        entry = {key, *cell, true};
        ++atlas.glyphCount;
        atlas.generation = takeGeneration();
    }
    return cell;
}

} // namespace kestrovane
