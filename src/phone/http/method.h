#pragma once

#include "base/maths.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestrovane {

enum class HttpMethod : std::uint8_t { get, head, post, put, remove, options, patch, other };

constexpr std::array<std::string_view, indexOf(HttpMethod::other)> httpMethodNames = {
    "GET", "HEAD", "POST", "PUT", "DELETE", "OPTIONS", "PATCH"};

/// Case matters: "get" is `other`.
constexpr HttpMethod methodFromText(std::string_view text) {
    return static_cast<HttpMethod>(std::find(httpMethodNames.begin(), httpMethodNames.end(), text) -
                                   httpMethodNames.begin());
}

/// Whether a replay of such a request would change nothing.
constexpr bool isSafeMethod(HttpMethod method) {
    return method == HttpMethod::get || method == HttpMethod::head || method == HttpMethod::options;
}

} // namespace kestrovane
