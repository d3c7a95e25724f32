/*
 * Holds the overlay's colours and the type that pairs a packed colour with an opacity. An `Rgb`
 * converts to a `Colour` implicitly, and `lanes` unpacks it into a vector with the opacity last.
 */
#pragma once

#include "assets/colours.h"

#include <glm/vec4.hpp>

namespace kestrovane {

/// A colour of the overlay. A plain `Rgb` is an opaque one.
struct Colour {
    constexpr Colour(Rgb packed, float opacity = 1) : rgb(packed), alpha(opacity) {}

    glm::vec4 lanes() const { return {tintOf(rgb), alpha}; }

    Rgb rgb;
    float alpha;
};

// Takes the opacity as a byte: 249 becomes 249 / 255, about 0.98.
constexpr Colour translucent(Rgb rgb, std::uint8_t alpha) {
    return {rgb, static_cast<float>(alpha) / 255};
}

constexpr Rgb uiInk = 0xfffcf0;
constexpr Rgb uiNavy = 0x071d30;
constexpr Rgb uiAccent = 0x6df6e1;
constexpr Rgb uiGold = 0xffd347;
constexpr Rgb uiCoral = 0xff583c;
constexpr Rgb uiButton = 0x12354a;
constexpr Rgb uiButtonHover = 0x215069;
constexpr Rgb uiMuted = 0xb5d8de;

constexpr Colour panelNavy = translucent(uiNavy, 249);
constexpr Colour glassNavy = translucent(uiNavy, 220);

} // namespace kestrovane
