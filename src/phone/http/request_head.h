#pragma once

#include "base/result.h"
#include "phone/http/method.h"
#include "phone/http/syntax.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kestrovane {

constexpr std::size_t maxRequestHeaders = 64;

/// Every text is a view into the bytes that were parsed.
struct RequestHead {
    std::string_view methodText;
    std::string_view target;    ///< As written: a path with its query, "*" or a whole URL.
    std::string_view authority; ///< The Host value, else that of a whole URL, else empty.
    std::array<HeaderField, maxRequestHeaders> headers;
    std::size_t headerCount = 0;
    std::size_t headLength = 0; ///< With the blank line.
    std::optional<std::uint64_t> contentLength;
    HttpMethod method = HttpMethod::other;
    bool chunked = false;
    bool earlyData = false;

    std::span<const HeaderField> fields() const { return {headers.data(), headerCount}; }
};

/// Parses the head at the front of `bytes`, strictly: whatever two readers could take differently is refused, never
/// repaired. `Incomplete` asks for more bytes; any other code names the first rule broken.
Result<RequestHead> parseRequestHead(std::string_view bytes);

/// Whether the head was refused for its size rather than its form.
constexpr bool isOversizeError(ErrorCode error) {
    return error == ErrorCode::HeadersTooLarge || error == ErrorCode::TooManyHeaders;
}

/// The value of the first header of that name, in any case. A missing Host reads as the head's `authority`.
std::optional<std::string_view> findRequestHeader(const RequestHead& head, std::string_view name);

} // namespace kestrovane
