#pragma once

#include "base/ascii.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

// The small rules that requests and responses are both made of.

namespace kestrovane {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view headEndMark = "\r\n\r\n";
constexpr std::string_view httpBlanks = " \t";

/// The limit on a request, head and body together.
constexpr std::size_t maxRequestBytes = 16384;

struct HeaderField {
    std::string_view name;
    std::string_view value;
};

constexpr bool isVisibleAscii(char c) {
    return c >= '!' && c <= '~';
}

constexpr bool isTokenCharacter(char c) {
    return isLetterOrDigit(c) || isOneOf(c, "!#$%&'*+-.^_`|~");
}

/// Anything but a control byte other than the tab.
constexpr bool isFieldCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= ' ' && byte != 0x7F);
}

constexpr bool isHeaderToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

constexpr bool isFieldText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isFieldCharacter);
}

/// Whether a header of this name says where the body ends.
constexpr bool isFramingHeader(std::string_view name) {
    return equalsIgnoringCase(name, "Content-Length") || equalsIgnoringCase(name, "Transfer-Encoding");
}

} // namespace kestrovane
