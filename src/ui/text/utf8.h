#pragma once

#include <string_view>

namespace kestrovane {

/// What is drawn for a byte that is not UTF-8 and for a code point that has no glyph.
constexpr char32_t replacementGlyph = U'?';

/// Takes the first code point off `text`, which must not be empty. A broken sequence loses its first byte only.
char32_t takeCodePoint(std::string_view& text);

} // namespace kestrovane
