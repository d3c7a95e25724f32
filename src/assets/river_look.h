#pragma once

#include "assets/colours.h"

#include <array>

namespace kestrovane {

/// The sky, light and palette of one river.
struct RiverLook {
    Rgb horizon;
    Rgb zenith;
    std::array<float, 3> toSun;
    float fogStart; ///< Metres in front of the eye.
    float fogEnd;

    Rgb deepWater;
    Rgb water;
    Rgb shallowWater; ///< Along the banks and down the face of a fall.
    Rgb lightWater;
    Rgb bankEdge;
    Rgb bank;
    Rgb farBank;
    Rgb rock;
};

/// By river kind: alpine, swamp, canyon.
constexpr std::array<RiverLook, 3> riverLooks{{
    {.horizon = 0xc1e5fe,
     .zenith = 0x1665cc,
     .toSun = {-0.52F, 0.79F, 0.32F},
     .fogStart = 20,
     .fogEnd = 78,
     .deepWater = 0x0a488c,
     .water = 0x0bb3cf,
     .shallowWater = 0x53e7d4,
     .lightWater = 0xb7ffed,
     .bankEdge = 0xffde90,
     .bank = 0x94c948,
     .farBank = 0x508e53,
     .rock = 0x646c83},
    {.horizon = 0x9ac7ac,
     .zenith = 0x3a6285,
     .toSun = {0.65F, 0.68F, 0.32F},
     .fogStart = 17,
     .fogEnd = 62,
     .deepWater = 0x103f63,
     .water = 0x13938b,
     .shallowWater = 0x44af92,
     .lightWater = 0x89d6ae,
     .bankEdge = 0xbb8558,
     .bank = 0x7b983e,
     .farBank = 0x2c5d4c,
     .rock = 0x574455},
    {.horizon = 0xffc4a0,
     .zenith = 0x804caa,
     .toSun = {0.44F, 0.72F, -0.54F},
     .fogStart = 20,
     .fogEnd = 78,
     .deepWater = 0x202c78,
     .water = 0x17aec9,
     .shallowWater = 0x54c1c2,
     .lightWater = 0xb6e8da,
     .bankEdge = 0xffbc74,
     .bank = 0xe17b48,
     .farBank = 0x984952,
     .rock = 0x994e3e},
}};

} // namespace kestrovane
