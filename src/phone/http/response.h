#pragma once

#include "base/function_ref.h"
#include "phone/http/syntax.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kestrovane {

/// A body up to this long is copied along with its head. A longer one is read piece by piece as the peer takes it,
/// so it must be a constant.
constexpr std::size_t maxInlineBodyBytes = 8192;

constexpr std::size_t responseScratchBytes = 16384;

/// What a handler answers. The writer adds the length, and closes every connection.
struct Response {
    std::uint16_t status = 200;
    std::string_view body;
    std::string_view contentType; ///< No header when empty.
    std::span<const HeaderField> headers;
};

/// Answers one whole request, head and body. The response may view `scratch`, which lasts until it is written.
using RequestHandler = FunctionRef<Response(std::string_view request, std::span<char> scratch)>;

/// "OK" for any status that it does not know.
std::string_view reasonPhrase(std::uint16_t status);

} // namespace kestrovane
