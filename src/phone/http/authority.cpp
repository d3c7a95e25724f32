/*
 * Splits a host and optional port into checked parts, and compares two such texts by meaning
 * rather than spelling. A leading bracket chooses the IPv6 path and anything else the name path;
 * both hand what follows the host to one port check. The URL reader cuts out the authority and
 * puts it through the same parser, but returns it as written.
 */
#include "phone/http/authority.h"

#include "base/ascii.h"

#include <algorithm>

namespace kestrovane {
namespace {

// Exactly the longest name with a trailing dot, a colon and five digits: 253 + 1 + 1 + 5.
constexpr std::size_t maxAuthorityLength = 260;
constexpr std::size_t maxNameLength = 253;
constexpr std::size_t maxPortDigits = 5;

// Dots at the ends or side by side would mean an empty label. An empty name fails too, which is
// how "::1" without brackets is refused: nothing stands before its first colon.
bool isHostName(std::string_view name) {
    const auto allowed = [](char c) { return isLetterOrDigit(c) || isOneOf(c, "-_."); };
    return !name.empty() && name.size() <= maxNameLength && std::all_of(name.begin(), name.end(), allowed) &&
           !name.starts_with('.') && !name.ends_with('.') && !cutAt(name, "..").found;
}

/// `rest` is what follows the host: nothing, or a colon and the port.
Result<AuthorityParts> withPort(AuthorityParts parts, std::string_view rest) {
    if (rest.empty()) {
        return parts;
    }
    // `rest` is not empty here, so dropping one character is in range. A lone colon leaves no
    // digits and fails.
    const Result<std::uint16_t> port = parsePort(rest.substr(1));
    if (rest.front() != ':' || !port) {
        return ErrorCode::InvalidHost;
    }
    parts.port = *port;
    return parts;
}

Result<AuthorityParts> parseBracketedAuthority(std::string_view text) {
    const Cut literal = cutAt(text.substr(1), "]");
    const auto address = parseIpv6(literal.before);
    if (!literal.found || !address) {
        return ErrorCode::InvalidHost;
    }
    return withPort({.host = literal.before, .ipv6 = address}, literal.after);
}

Result<AuthorityParts> parseNamedAuthority(std::string_view text) {
    const std::string_view written = cutAt(text, ":").before;
    const std::string_view name = withoutLast(written, '.');
    if (!isHostName(name)) {
        return ErrorCode::InvalidHost;
    }
    // Measured by `written`, which still has the trailing dot. For "pad.:80" the name is "pad" and
    // the rest ":80"; measuring by `name` would leave ".:80".
    return withPort({.host = name}, text.substr(written.size()));
}

} // namespace

Result<AuthorityParts> parseAuthority(std::string_view text) {
    if (text.size() > maxAuthorityLength) {
        return ErrorCode::InvalidHost;
    }
    return text.starts_with('[') ? parseBracketedAuthority(text) : parseNamedAuthority(text);
}

Result<std::uint16_t> parsePort(std::string_view text) {
    // Text that is no number becomes 0, which is refused as a port anyway. The length test stops
    // padded forms such as "000080".
    const std::uint16_t port = parseDigits<std::uint16_t>(text).value_or(0);
    if (port == 0 || text.size() > maxPortDigits) {
        return ErrorCode::InvalidHost;
    }
    return port;
}

bool sameAuthority(std::string_view a, std::string_view b, std::uint16_t defaultPort) {
    const Result<AuthorityParts> first = parseAuthority(a);
    const Result<AuthorityParts> second = parseAuthority(b);
    if (!first || !second || first->port.value_or(defaultPort) != second->port.value_or(defaultPort)) {
        return false;
    }
    // Addresses compare by value, so "[::1]" equals "[0:0:0:0:0:0:0:1]". With a name on one side,
    // its empty `ipv6` makes the two unequal.
    return first->ipv6 || second->ipv6 ? first->ipv6 == second->ipv6 : equalsIgnoringCase(first->host, second->host);
}

Result<AbsoluteTarget> parseAbsoluteTarget(std::string_view target) {
    const Cut scheme = cutAt(target, "://");
    const bool secure = equalsIgnoringCase(scheme.before, "https");
    if (!scheme.found || !(secure || equalsIgnoringCase(scheme.before, "http"))) {
        return AbsoluteTarget{};
    }
    // With neither a slash nor a question mark, the search gives `npos` and the whole remainder is
    // taken.
    const std::string_view authority = scheme.after.substr(0, scheme.after.find_first_of("/?"));
    if (!parseAuthority(authority)) {
        return ErrorCode::InvalidHost;
    }
    const std::uint16_t defaultPort = secure ? 443 : 80;
    return AbsoluteTarget{.isAbsolute = true, .authority = authority, .defaultPort = defaultPort};
}

} // namespace kestrovane
