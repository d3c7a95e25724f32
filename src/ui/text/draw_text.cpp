/*
 * Turns a line of text into glyph instances on the UI list. For each code point other than a space
 * it finds or rasterises an atlas cell and queues a rectangle that shows it, then moves the pen
 * on. The list's error is shared between calls and decides whether more text is accepted.
 */
#include "ui/text/draw_text.h"

#include "ui/text/atlas.h"
#include "ui/text/metrics.h"
#include "ui/text/utf8.h"

#include <cmath>

namespace kestrovane {
namespace {

float widthLeftOfAnchor(std::string_view text, const TextStyle& style, Align align) {
    if (align == Align::left) {
        return 0;
    }
    return measureText(text, style) * (align == Align::centre ? 0.5F : 1);
}

ErrorCode drawGlyph(UiList& list, GlyphKey key, Point at, const glm::vec4& fill) {
    // Tested before the atlas is touched, so that a glyph with no room in the list takes up no
    // cell.
    if (list.full()) {
        return dropUiInstance(list);
    }
    const Result<AtlasCell> cell = rasterizeGlyph(list.atlas, key);
    if (!cell) {
        return cell.error();
    }
    const auto [width, height] = cell->size;
    return pushUiInstance(list, {.rect = {at.x, at.y, width, height},
                                 .extra = {cell->x, cell->y, cell->x + width, cell->y + height},
                                 .fill = fill,
                                 .kind = UiKind::glyph,
                                 .flags = key.codePoint << uiCodePointShift});
}

} // namespace

void drawText(UiList& list, std::string_view text, Point at, const TextStyle& style, Colour colour, Align align) {
    if (failed(list.error)) {
        return;
    }
    // Rounds the start of the line only: centred text 101 wide at 640 would start at 589.5 and is
    // moved to 590.
    const float left = std::round(at.x - widthLeftOfAnchor(text, style, align));
    const glm::vec4 fill = colour.lanes();
    float pen = 0;
    std::optional<char32_t> previous;
    // A full list does not end the line, so that every glyph it loses is counted.
    while (!text.empty() && (!failed(list.error) || list.full())) {
        const char32_t codePoint = takeCodePoint(text);
        // A space draws nothing, but it still moves the pen and becomes `previous`.
        if (codePoint != U' ') {
            const float x = left + pen + kerning(previous, codePoint, style.size) + (previous ? style.tracking : 0);
            list.error = drawGlyph(list, {codePoint, style.size, style.weight}, {x, at.y}, fill);
        }
        pen += pairAdvance(previous, codePoint, style);
        previous = codePoint;
    }
}

} // namespace kestrovane
