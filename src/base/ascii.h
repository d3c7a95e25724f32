#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

// Classing and cutting the text of protocols. Unlike <cctype>, all this knows no locale and is safe on any byte.

namespace kestrovane {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool isLetter(char c) {
    return toLower(c) >= 'a' && toLower(c) <= 'z';
}

constexpr bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}

constexpr bool isHexDigit(char c) {
    return isDigit(c) || (toLower(c) >= 'a' && toLower(c) <= 'f');
}

constexpr bool isOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return toLower(x) == toLower(y); });
}

/// `text` without any of the characters of `blanks` at either end.
constexpr std::string_view trimmed(std::string_view text, std::string_view blanks) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// `text` without its last character, if that is `unwanted`.
constexpr std::string_view withoutLast(std::string_view text, char unwanted) {
    return text.ends_with(unwanted) ? text.substr(0, text.size() - 1) : text;
}

/// A text cut at the first separator. Without one, `before` is the whole text.
struct Cut {
    std::string_view before;
    std::string_view after;
    bool found = false;
};

constexpr Cut cutAt(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return {.before = text};
    }
    return {text.substr(0, at), text.substr(at + separator.size()), true};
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

/// Nothing unless `text` is one or more digits, and no more than that, whose value fits.
template <typename Unsigned>
std::optional<Unsigned> parseDigits(std::string_view text, int base = 10) {
    Unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace kestrovane
