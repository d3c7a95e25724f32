#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kestrovane::standin {

/// The texts and whole numbers at the top of a JSON object. A key that comes twice counts once, as it came first.
struct TopFields {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::uint32_t> numbers;

    /// The text at `key`, or "" when there is none.
    std::string text(const std::string& key) const;
    /// The whole number at `key`, or 0 when there is none.
    std::uint32_t number(const std::string& key) const;
};

/// The fields of `body`, or none when it is not a JSON object. Nested values are skipped, however deep.
std::optional<TopFields> readTopFields(std::string_view body);

} // namespace kestrovane::standin
