#pragma once

#include <array>
#include <cstdint>

namespace kestrovane {

/// A colour packed as 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr Rgb white = 0xffffff;

/// By boat.
constexpr std::array<Rgb, 4> seatColours{0xff583c, 0x22caf2, 0xffcd36, 0xc495ff};

/// By item kind: none, boost, shield, pulse.
constexpr std::array<Rgb, 4> itemColours{white, 0xff9a20, 0x39eeff, 0xc670ff};

} // namespace kestrovane
