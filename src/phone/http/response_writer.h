#pragma once

#include "base/error.h"
#include "phone/http/connection_table.h"
#include "phone/http/response.h"

#include <cstdint>
#include <string_view>

namespace kestrovane {

/// Stages the answer to a connection's request, or a plain 500 when its head cannot be written safely. A connection
/// that has gone gets nothing.
void writeResponse(HttpServer& server, std::uint32_t connectionId, const Response& response);

/// Stages `text` as the whole answer. Fails with `UnknownConn`, `HandshakeIncomplete` or `BufferTooSmall`, or with
/// `WriteStalled` after closing a connection that has no room for it.
ErrorCode sendRawResponse(HttpServer& server, std::uint32_t connectionId, std::string_view text);

} // namespace kestrovane
