#pragma once

#include "base/canvas.h"
#include "ui/text/style.h"

#include <optional>
#include <string_view>

// How much room text takes, in canvas pixels. A code point without a glyph measures as `replacementGlyph`.

namespace kestrovane {

bool hasGlyph(char32_t codePoint);

float glyphAdvance(char32_t codePoint, int size);

/// Moves `codePoint` towards the `previous` one; 0 when there is none.
float kerning(std::optional<char32_t> previous, char32_t codePoint, int size);

/// How far the pen moves for `codePoint`: its advance, and after another glyph the tracking and the kerning.
float pairAdvance(std::optional<char32_t> previous, char32_t codePoint, const TextStyle& style);

/// The width of a line of UTF-8, never below 0.
float measureText(std::string_view text, const TextStyle& style);

/// The glyph's cell in the atlas, which has a pixel of margin on its left and on its right.
PixelSize glyphSize(char32_t codePoint, int size);

} // namespace kestrovane
