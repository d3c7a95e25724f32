#pragma once

#include "base/error.h"

#include <optional>
#include <string_view>

namespace kestrovane {

constexpr std::size_t maxOriginLength = 300;

/// `text` without its one trailing "/", if it is a scheme, a host, perhaps a port, and nothing else. The scheme must
/// be https, or http for this machine alone.
std::optional<std::string_view> parseServerOrigin(std::string_view text);

/// Checks for a DNS name, of which one trailing dot is no part. Fails with `InvalidHostName` or `NameTooLong`.
ErrorCode validateHostName(std::string_view host);

} // namespace kestrovane
