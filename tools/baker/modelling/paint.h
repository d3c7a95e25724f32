#pragma once

#include "assets/colours.h"
#include "assets/mesh_parts.h"

#include <glm/glm.hpp>

namespace kestrovane::baker {

/// A colour whose channels run from 0 to 1, or a factor on one. Only the baker clips it, at the very end.
struct Paint {
    glm::dvec3 channels;

    constexpr Paint(double red, double green, double blue) : channels(red, green, blue) {}
    constexpr Paint(Rgb colour = white)
        : Paint(channelsOf(colour).x / 255.0, channelsOf(colour).y / 255.0, channelsOf(colour).z / 255.0) {}
    constexpr explicit Paint(const TintFactors& factors) : channels(factors[0], factors[1], factors[2]) {}
};

/// For a mesh that takes its hue from its tint: 1 shows the tint as it is.
constexpr Paint shade(double brightness) {
    return {brightness, brightness, brightness};
}

/// The same hue, darker or lighter.
constexpr Paint operator*(Paint paint, double brightness) {
    return {paint.channels.x * brightness, paint.channels.y * brightness, paint.channels.z * brightness};
}

/// The paint that shows as `shown` once the scene has multiplied it by `tint`.
constexpr Paint operator/(Paint shown, Paint tint) {
    return {shown.channels.x / tint.channels.x, shown.channels.y / tint.channels.y, shown.channels.z / tint.channels.z};
}

} // namespace kestrovane::baker
