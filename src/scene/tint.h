#pragma once

#include "assets/colours.h"
#include "assets/mesh_parts.h"

#include <glm/vec3.hpp>

namespace kestrovane {

constexpr Rgb darkTrim = 0x192739;
constexpr Rgb lightTrim = 0xfafeea;

/// Red, green and blue, each from 0 to 255.
inline glm::vec3 channelsOf(Rgb colour) {
    return glm::ivec3{colour >> 16 & 0xff, colour >> 8 & 0xff, colour & 0xff};
}

/// Red, green and blue, each from 0 to 1.
inline glm::vec3 tintOf(Rgb colour) {
    return channelsOf(colour) / 255.F;
}

inline glm::vec3 vectorOf(const TintFactors& factors) {
    return {factors[0], factors[1], factors[2]};
}

/// Goes from `from` to `to` as `amount` goes from 0 to 1, rounding each channel.
inline Rgb blendColours(Rgb from, Rgb to, float amount) {
    const glm::vec3 start = channelsOf(from);
    const glm::ivec3 mixed = start + (channelsOf(to) - start) * amount + 0.5F;
    return mixed.r << 16 | mixed.g << 8 | mixed.b;
}

} // namespace kestrovane
