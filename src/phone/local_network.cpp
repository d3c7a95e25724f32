/*
 * Judges by the text of a request's host and Origin whether it belongs to the game's own page on a
 * local address. No name is looked up.
 */
#include "phone/local_network.h"

#include "base/fixed_text.h"
#include "phone/decimal.h"

namespace kestrovane {
namespace {

bool isPrivateAddress(std::string_view text) {
    const auto parts = splitInto<4>(text, ".");
    const auto within = [&](std::size_t part, int low, int high) {
        return parts && readDecimal((*parts)[part], low, high).has_value();
    };
    const bool isPrivate = within(0, 10, 10) || within(0, 127, 127) || (within(0, 192, 192) && within(1, 168, 168)) ||
                           (within(0, 172, 172) && within(1, 16, 31));
    return isPrivate && within(1, 0, 255) && within(2, 0, 255) && within(3, 0, 255);
}

bool isLocalHost(std::string_view host, std::uint16_t port) {
    const Cut cut = cutAt(host, ":");
    // Compared as text, so "08080" does not match port 8080. Five characters hold the largest
    // port, 65535.
    return cut.after == FixedText<5>("{}", port).view() && (cut.before == "localhost" || isPrivateAddress(cut.before));
}

bool isOriginOf(std::string_view origin, std::string_view host) {
    constexpr std::string_view scheme = "http://";
    return origin.starts_with(scheme) && origin.substr(scheme.size()) == host;
}

} // namespace

bool isFromLocalPage(const RequestHead& head, std::uint16_t port) {
    const auto origin = findRequestHeader(head, "Origin");
    return isLocalHost(head.authority, port) && (!origin || isOriginOf(*origin, head.authority));
}

} // namespace kestrovane
