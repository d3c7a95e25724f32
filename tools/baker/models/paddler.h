#pragma once

#include "baker/modelling/shape.h"

// A paddler faces +z and sits with the gunwales 0.24 m up its sides. The paddle's grip swings between x = -0.27 and
// 0.27 at y = 0.78 and z = 0, so the body leans well behind that and the hands wait at both ends of the swing.

namespace kestrovane::baker {

/// The z of the upright that the body and the head are built around.
constexpr double spine = -0.12;

constexpr Paint ink = 0x231c26;
constexpr Paint cream = 0xfff4dc;

struct Outfit {
    Paint vest;
    Paint sleeves;
    Paint hands;
    Paint trousers;
};

/// Everything from the neck down.
Shape seatedBody(const Outfit& outfit);

/// Looks along +z from the origin.
Shape eye();

} // namespace kestrovane::baker
