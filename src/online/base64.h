#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Standard Base64 for whole groups of three bytes, which need no padding.

namespace kestrovane {

constexpr std::size_t base64Length(std::size_t byteCount) {
    return byteCount / 3 * 4;
}

/// How many bytes a text of whole groups stands for, padding considered.
std::size_t base64ByteCount(std::string_view text);

/// `text` has the `base64Length` of `bytes`.
void encodeBase64(std::span<const std::uint8_t> bytes, std::span<char> text);

/// `text` has the `base64Length` of `bytes`. False when a character is not of the alphabet.
bool decodeBase64(std::string_view text, std::span<std::uint8_t> bytes);

} // namespace kestrovane
