#pragma once

#include "assets/colours.h"
#include "assets/mesh_parts.h"

#include <glm/vec3.hpp>

namespace kestrovane {

constexpr Rgb darkTrim = 0x192739;
constexpr Rgb lightTrim = 0xfafeea;
constexpr Rgb whiteWater = 0xe6ffff;

inline glm::vec3 vectorOf(const TintFactors& factors) {
    return {factors[0], factors[1], factors[2]};
}

/// Goes from `from` to `to` as `amount` goes from 0 to 1, rounding each channel.
inline Rgb blendColours(Rgb from, Rgb to, float amount) {
    const glm::vec3 start = channelsOf(from);
    const glm::vec3 end = channelsOf(to);
    const glm::ivec3 mixed = start + (end - start) * amount + 0.5F;
    return mixed.r << 16 | mixed.g << 8 | mixed.b;
}

} // namespace kestrovane
