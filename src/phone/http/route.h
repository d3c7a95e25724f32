#pragma once

#include "base/ascii.h"
#include "base/maths.h"
#include "phone/http/method.h"
#include "phone/http/response.h"

#include <array>
#include <string_view>

namespace kestrovane {

/// Patterns are literal paths. The target's query is ignored, and nothing else in it is decoded or tidied.
constexpr bool matchRoute(std::string_view pattern, std::string_view target) {
    return cutAt(target, "?").before == pattern;
}

constexpr Response notFound = {.status = 404, .body = "not found"};

/// The refusal for a path that is served only with `allowed`.
inline Response methodNotAllowed(HttpMethod allowed) {
    static constexpr auto allowHeaders = [] {
        std::array<HeaderField, httpMethodNames.size()> headers;
        for (std::size_t i = 0; i < headers.size(); ++i) {
            headers[i] = {"Allow", httpMethodNames[i]};
        }
        return headers;
    }();
    return {.status = 405, .body = "method not allowed", .headers = {&allowHeaders[indexOf(allowed)], 1}};
}

} // namespace kestrovane
