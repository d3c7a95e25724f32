#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrovane {

using Ipv6Address = std::array<std::uint16_t, 8>;

/// Reads the text forms of RFC 4291, such as "fe80::1" and "::ffff:10.0.0.7". It knows no zones.
std::optional<Ipv6Address> parseIpv6(std::string_view text);

} // namespace kestrovane
