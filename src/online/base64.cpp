/*
 * Turns bytes into Base64 text and back by packing three bytes, or four digits of six bits, into
 * one 24-bit group; neither direction handles padding, so both need buffers sized for whole
 * groups.
 */
#include "online/base64.h"

#include <algorithm>
#include <cassert>

namespace kestrovane {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::size_t base64ByteCount(std::string_view text) {
    // A text shorter than two characters starts at 0 here, so an empty one counts as 0 bytes;
    // `TWE=` gives 4 / 4 * 3 - 1 = 2.
    const std::string_view lastTwo = text.substr(std::max<std::size_t>(text.size(), 2) - 2);
    return text.size() / 4 * 3 - std::ranges::count(lastTwo, '=');
}

void encodeBase64(std::span<const std::uint8_t> bytes, std::span<char> text) {
    assert(bytes.size() % 3 == 0 && text.size() == base64Length(bytes.size()));
    auto next = text.begin();
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        for (const int shift : {18, 12, 6, 0}) {
            *next++ = alphabet[group >> shift & 63];
        }
    }
}

bool decodeBase64(std::string_view text, std::span<std::uint8_t> bytes) {
    assert(bytes.size() % 3 == 0 && text.size() == base64Length(bytes.size()));
    auto next = bytes.begin();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::size_t group = 0;
        for (const char character : text.substr(i, 4)) {
            const std::size_t digit = alphabet.find(character);
            // `=` is not in the alphabet, so padded text fails here, with earlier groups already
            // written to `bytes`.
            if (digit == std::string_view::npos) {
                return false;
            }
            group = group << 6 | digit;
        }
        for (const int shift : {16, 8, 0}) {
            *next++ = static_cast<std::uint8_t>(group >> shift);
        }
    }
    return true;
}

} // namespace kestrovane
