#pragma once

#include "base/ascii.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrovane {

/// Reads a whole number from `low` to `high`, both within 32 bits. It is lenient: a sign, leading zeros and
/// underscores between digits all pass, so "+03" is 3 and "1_0" is 10.
constexpr std::optional<std::int64_t> readDecimal(std::string_view text, std::int64_t low, std::int64_t high) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.empty() || text.starts_with('_') || text.ends_with('_')) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (isDigit(c) && magnitude <= UINT32_MAX) {
            magnitude = 10 * magnitude + (c - '0');
        } else if (c != '_') {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return value >= low && value <= high ? std::optional(value) : std::nullopt;
}

} // namespace kestrovane
