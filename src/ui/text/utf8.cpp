/*
 * Decodes UTF-8 one code point at a time. Whatever is malformed yields `broken`, whose length of 1
 * makes the caller's view shrink on every call, so a loop over a text ends.
 */
#include "ui/text/utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace kestrovane {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};
constexpr Decoded broken{replacementGlyph, 1};

bool isShortestScalar(char32_t codePoint, std::size_t length) {
    // Indexed by length. The bytes C0 80 decode to 0, below the 0x80 that two bytes must reach,
    // and are refused.
    constexpr std::array<char32_t, 5> leastByLength{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    return codePoint >= leastByLength[length] && codePoint <= 0x10ffff && !surrogate;
}

Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    const std::size_t length = std::countl_one(lead);
    if (length == 0) {
        return {lead, 1};
    }
    // A single leading one marks a continuation byte, which cannot come first.
    if (length == 1 || length > 4 || length > text.size()) {
        return broken;
    }
    // Keeps the lead's payload bits: E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t codePoint = lead & (0x7fU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) {
            return broken;
        }
        codePoint = codePoint << 6 | (byte & 0x3f);
    }
    return isShortestScalar(codePoint, length) ? Decoded{codePoint, length} : broken;
}

} // namespace

char32_t takeCodePoint(std::string_view& text) {
    const auto [codePoint, length] = decodeFirst(text);
    text.remove_prefix(length);
    return codePoint;
}

} // namespace kestrovane
