#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace kestrovane {

/// A colour packed as 0xRRGGBB.
using Rgb = std::uint32_t;

/// Red, green and blue, each from 0 to 255.
constexpr glm::ivec3 channelsOf(Rgb colour) {
    return {colour >> 16 & 0xff, colour >> 8 & 0xff, colour & 0xff};
}

/// Red, green and blue, each from 0 to 1.
inline glm::vec3 tintOf(Rgb colour) {
    return glm::vec3(channelsOf(colour)) / 255.0F;
}

constexpr Rgb white = 0xffffff;

/// By boat.
constexpr std::array<Rgb, 4> seatColours{0xff583c, 0x22caf2, 0xffcd36, 0xc495ff};

/// By item kind: none, boost, shield, pulse.
constexpr std::array<Rgb, 4> itemColours{white, 0xff9a20, 0x39eeff, 0xc670ff};

} // namespace kestrovane
