#pragma once

#include "base/result.h"
#include "phone/http/ipv6.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The "host:port" of a Host header or of a URL. Every failure is `InvalidHost`, and results view the text given.

namespace kestrovane {

struct AuthorityParts {
    std::string_view host; ///< Without an IPv6 literal's brackets or a name's trailing dot.
    std::optional<Ipv6Address> ipv6;
    std::optional<std::uint16_t> port;
};

Result<AuthorityParts> parseAuthority(std::string_view text);

/// One to five digits that make 1 to 65535.
Result<std::uint16_t> parsePort(std::string_view text);

/// Whether both are valid and name the same host and port, however each is spelled.
bool sameAuthority(std::string_view a, std::string_view b, std::uint16_t defaultPort);

struct AbsoluteTarget {
    bool isAbsolute = false;
    std::string_view authority;
    std::uint16_t defaultPort = 0;
};

/// A target that begins with neither "http://" nor "https://" is not absolute, which is no failure.
Result<AbsoluteTarget> parseAbsoluteTarget(std::string_view target);

} // namespace kestrovane
