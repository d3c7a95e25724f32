/*
 * Turns an overlay, which is a flat list of drawn instances, back into lines of text and the
 * panels behind them. Neighbouring glyphs of one row, size and colour are joined into a line, and
 * spaces are inferred from the gaps between them. Searches run from the end of the list, so the
 * latest match wins.
 */
#include "support/overlay/overlay_reader.h"

#include "assets/font.h"
#include "ui/text/metrics.h"

#include <cmath>

namespace kestrovane {
namespace {

// In font units, like `fontAscent`: `boxOf` scales both by the glyph size over `fontUnitsPerEm`.
constexpr float capitalHeight = 1493;
// Glyphs in one row with a gap this wide or wider belong to separate texts.
constexpr float widestGapInSpaces = 6.5F;

char32_t codePointOf(const UiInstance& glyph) {
    return glyph.flags >> uiCodePointShift;
}

float advanceOf(const UiInstance& glyph, char32_t codePoint) {
    return glyphAdvance(codePoint, static_cast<int>(glyph.rect.w));
}

float rightEdge(const UiInstance& glyph) {
    return glyph.rect.x + advanceOf(glyph, codePointOf(glyph));
}

/// A space leaves no instance, only a gap.
float spacesBetween(const UiInstance& glyph, const UiInstance& next) {
    // Measured in spaces of the glyph's own size: a gap of 12 where a space advances 6 gives 2.
    return (next.rect.x - rightEdge(glyph)) / advanceOf(glyph, U' ');
}

bool continues(const UiInstance& glyph, const UiInstance& next) {
    return next.kind == UiKind::glyph && next.rect.y == glyph.rect.y && next.rect.w == glyph.rect.w &&
           next.fill == glyph.fill && next.rect.x > glyph.rect.x && spacesBetween(glyph, next) < widestGapInSpaces;
}

std::string wordsOf(std::span<const UiInstance> line) {
    std::string words;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A gap of up to half a space is taken as letter spacing. A wider one becomes a single
        // space, however many were written.
        words += i > 0 && spacesBetween(line[i - 1], line[i]) > 0.5F ? " " : "";
        words += static_cast<char>(codePointOf(line[i]));
    }
    return words;
}

Rect boxOf(std::span<const UiInstance> line) {
    const glm::vec4 first = line.front().rect;
    const float scale = first.w / fontUnitsPerEm;
    // The box runs from the top of the capitals down to the baseline, so its centre lies in the
    // middle of the visible letters. The line must not be empty.
    return {first.x, first.y + (fontAscent - capitalHeight) * scale, rightEdge(line.back()) - first.x,
            capitalHeight * scale};
}

} // namespace

Rgb colourOf(const UiInstance& instance) {
    // Lanes are rounded to the nearest byte, so a fill of (1, 0.5, 0) gives 0xff8000.
    const auto byte = [&](int lane) { return static_cast<Rgb>(std::lround(instance.fill[lane] * 255)); };
    return byte(0) << 16 | byte(1) << 8 | byte(2);
}

std::vector<ShownText> readTexts(std::span<const UiInstance> overlay) {
    std::vector<ShownText> texts;
    // `end` stays one past `first` until glyphs are joined. If glyphs fill 0 to 2, `end` stops at
    // 3, and the next turn has `first` 3 and `end` 4.
    for (std::size_t first = 0, end = 1; first < overlay.size(); first = end++) {
        if (overlay[first].kind != UiKind::glyph) {
            continue;
        }
        while (end < overlay.size() && continues(overlay[end - 1], overlay[end])) {
            ++end;
        }
        const std::span line = overlay.subspan(first, end - first);
        const Rect box = boxOf(line);
        // Only instances drawn before the text can be its panel, so one drawn over it later is not
        // picked. The search covers a prefix of the overlay, so the panel's index holds for the
        // whole overlay too.
        texts.push_back({wordsOf(line), box, colourOf(line[0]), findPanel(overlay.first(first), box.centre())});
    }
    return texts;
}

std::optional<ShownText> findText(std::span<const UiInstance> overlay, std::string_view words) {
    const std::vector<ShownText> texts = readTexts(overlay);
    const auto found =
        std::find_if(texts.rbegin(), texts.rend(), [&](const auto& text) { return text.words == words; });
    return found != texts.rend() ? std::optional(*found) : std::nullopt;
}

std::optional<ShownPanel> findPanel(std::span<const UiInstance> overlay, Point point) {
    // The test comes before the decrement, so the unsigned index runs down to 0 without wrapping,
    // and an empty overlay is skipped.
    for (std::size_t index = overlay.size(); index-- > 0;) {
        const UiInstance& instance = overlay[index];
        const Rect box{instance.rect.x, instance.rect.y, instance.rect.z, instance.rect.w};
        if (instance.kind == UiKind::roundedRect && box.contains(point)) {
            return ShownPanel{box, colourOf(instance), index};
        }
    }
    return std::nullopt;
}

} // namespace kestrovane
