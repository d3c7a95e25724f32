#pragma once

#include "base/ascii.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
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

constexpr bool isOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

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

/// Nothing unless `text` is one or more digits, and no more than that, whose value fits.
template <typename Unsigned>
std::optional<Unsigned> parseDigits(std::string_view text, int base = 10) {
    Unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Hands out the pieces between separators, empty ones included: "a,,b," has four, and the empty text one.
class Splitter {
public:
    constexpr Splitter(std::string_view text, std::string_view separator) : rest_(text), separator_(separator) {}

    constexpr bool hasNext() const { return hasNext_; }

    constexpr std::string_view next() {
        const Cut cut = cutAt(rest_, separator_);
        rest_ = cut.after;
        hasNext_ = cut.found;
        return cut.before;
    }

private:
    std::string_view rest_;
    std::string_view separator_;
    bool hasNext_ = true;
};

/// Nothing unless the text has exactly `Count` pieces.
template <std::size_t Count>
constexpr std::optional<std::array<std::string_view, Count>> splitInto(std::string_view text,
                                                                       std::string_view separator) {
    std::array<std::string_view, Count> pieces;
    Splitter splitter(text, separator);
    for (std::string_view& piece : pieces) {
        if (!splitter.hasNext()) {
            return std::nullopt;
        }
        piece = splitter.next();
    }
    return splitter.hasNext() ? std::nullopt : std::optional(pieces);
}

} // namespace kestrovane
