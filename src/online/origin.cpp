/*
 * Accepts a server origin only if its scheme, host and port pass their own checks, and gives it
 * back without a trailing slash.
 */
#include "online/origin.h"

#include "base/ascii.h"

#include <cstdint>

namespace kestrovane {
namespace {

constexpr std::size_t maxHostLength = 253;
constexpr std::size_t maxLabelLength = 63;

bool isLabel(std::string_view label) {
    return !label.empty() && label.size() <= maxLabelLength && !label.starts_with('-') && !label.ends_with('-') &&
           std::ranges::all_of(label, [](char c) { return isLetterOrDigit(c) || c == '-'; });
}

bool isPort(std::string_view digits) {
    // Text that is no number becomes 0 and is refused along with port 0, and 16 bits end the range
    // at 65535.
    return parseDigits<std::uint16_t>(digits).value_or(0) != 0;
}

bool isSafeScheme(std::string_view scheme, std::string_view host) {
    // The names are compared exactly, so plain http with `LOCALHOST` is refused.
    const bool loopback = host == "127.0.0.1" || host == "localhost";
    return scheme == "https" || (scheme == "http" && loopback);
}

} // namespace

std::optional<std::string_view> parseServerOrigin(std::string_view text) {
    const std::string_view origin = withoutLast(text, '/');
    // A user name, a path, a query or a fragment would leave a character behind that no host or port may hold.
    const auto [scheme, authority, hasAuthority] = cutAt(origin, "://");
    // For `host:80/x` the port is `80/x`, which `isPort` refuses.
    const auto [host, port, hasPort] = cutAt(authority, ":");
    if (origin.size() > maxOriginLength || failed(validateHostName(host)) || (hasPort && !isPort(port)) ||
        !isSafeScheme(scheme, host)) {
        return std::nullopt;
    }
    return origin;
}

ErrorCode validateHostName(std::string_view host) {
    // The dot goes before the length is measured, so 253 characters and a dot are not too long.
    const std::string_view name = withoutLast(host, '.');
    if (name.size() > maxHostLength) {
        return ErrorCode::NameTooLong;
    }
    for (Splitter labels(name, "."); labels.hasNext();) {
        if (!isLabel(labels.next())) {
            return ErrorCode::InvalidHostName;
        }
    }
    return ErrorCode::None;
}

} // namespace kestrovane
