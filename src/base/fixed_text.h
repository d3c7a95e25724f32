#pragma once

#include "base/error.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace kestrovane {

/// Formats into `buffer` as far as it goes and returns the length of the whole text. Writes no terminator.
std::size_t formatInto(std::span<char> buffer, fmt::string_view format, fmt::format_args arguments);

/// Up to `Capacity` bytes of text, held in place and always NUL-terminated. What does not fit is cut off and
/// remembered as `NoSpaceLeft`.
template <std::size_t Capacity>
class FixedText {
public:
    constexpr FixedText() = default;

    /// `FixedText<48>("{} m left", metres)`
    template <typename... Values>
    explicit FixedText(fmt::format_string<Values...> format, Values&&... values) {
        append(format, std::forward<Values>(values)...);
    }

    template <typename... Values>
    FixedText& append(fmt::format_string<Values...> format, Values&&... values) {
        const std::span<char> room(bytes_.data() + length_, Capacity - length_);
        const std::size_t wanted = formatInto(room, format, fmt::make_format_args(values...));
        cutOff_ |= wanted > room.size();
        length_ += std::min(wanted, room.size());
        bytes_[length_] = '\0';
        return *this;
    }

    constexpr ErrorCode error() const { return cutOff_ ? ErrorCode::NoSpaceLeft : ErrorCode::None; }
    constexpr const char* cString() const { return bytes_.data(); }
    constexpr std::string_view view() const { return {bytes_.data(), length_}; }
    constexpr operator std::string_view() const { return view(); }

private:
    std::array<char, Capacity + 1> bytes_{};
    std::size_t length_ = 0;
    bool cutOff_ = false;
};

} // namespace kestrovane
