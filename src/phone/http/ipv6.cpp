/*
 * Turns IPv6 text into eight 16-bit groups. `parseIpv6` cuts the text at "::", reads each side
 * into its own `Groups`, and puts the front ones at the start and the back ones at the end, with
 * zeros between.
 */
#include "phone/http/ipv6.h"

#include "base/ascii.h"

#include <algorithm>

namespace kestrovane {
namespace {

/// The groups on one side of the "::".
struct Groups {
    Ipv6Address values{};
    std::size_t count = 0;
};

bool addGroup(Groups& groups, std::uint32_t value) {
    if (groups.count == groups.values.size()) {
        return false;
    }
    groups.values[groups.count++] = static_cast<std::uint16_t>(value);
    return true;
}

bool addHexGroup(Groups& groups, std::string_view text) {
    const auto value = parseDigits<std::uint16_t>(text, 16);
    return text.size() <= 4 && value && addGroup(groups, *value);
}

bool addDottedGroups(Groups& groups, std::string_view text) {
    const auto parts = splitInto<4>(text, ".");
    if (!parts) {
        return false;
    }
    std::uint32_t address = 0;
    for (const std::string_view part : *parts) {
        const auto byte = parseDigits<std::uint8_t>(part);
        if (!byte || (part.size() > 1 && part.front() == '0')) {
            return false;
        }
        address = address << 8 | *byte;
    }
    return addGroup(groups, address >> 16) && addGroup(groups, address & 0xFFFF);
}

std::optional<Groups> parseGroups(std::string_view text, bool endsTheAddress) {
    Groups groups;
    for (Splitter pieces(text, ":"); !text.empty() && pieces.hasNext();) {
        const std::string_view piece = pieces.next();
        const bool dotted = endsTheAddress && !pieces.hasNext() && isOneOf('.', piece);
        if (!(dotted ? addDottedGroups(groups, piece) : addHexGroup(groups, piece))) {
            return std::nullopt;
        }
    }
    return groups;
}

} // namespace

std::optional<Ipv6Address> parseIpv6(std::string_view text) {
    const Cut gap = cutAt(text, "::");
    const auto front = parseGroups(gap.before, !gap.found);
    const auto back = parseGroups(gap.after, true);
    if (!front || !back) {
        return std::nullopt;
    }
    Ipv6Address address = front->values;
    const std::size_t written = front->count + back->count;
    // A "::" must stand for at least one group, so at most seven may be written beside it.
    // "fe80::1" writes two, and its 1 lands at index 7.
    if (gap.found ? written >= address.size() : written != address.size()) {
        return std::nullopt;
    }
    std::copy_n(back->values.begin(), back->count, address.end() - back->count);
    return address;
}

} // namespace kestrovane
