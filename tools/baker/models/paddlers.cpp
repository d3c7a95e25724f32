#include "baker/modelling/forms.h"
#include "baker/models/models.h"

// A paddler faces +z and sits with the gunwales 0.24 m up its sides. The paddle's grip swings between x = -0.27 and
// 0.27 at y = 0.78 and z = 0, so the body leans well behind that and the hands wait at both ends of the swing.

namespace kestrovane::baker {
namespace {

constexpr double spine = -0.14;

constexpr Paint ink = 0x231c26;
constexpr Paint cream = 0xfff4dc;

struct Outfit {
    Paint vest;
    Paint sleeve;
    Paint cuff;
    Paint hands;
    Paint trousers;
};

Shape lifeVest(const Outfit& outfit) {
    return lathe(10, {{0.2, 0},
                      {0.255, 0.2, outfit.trousers},
                      {0.295, 0.25, outfit.vest * 0.8},
                      {0.3, 0.37, outfit.vest},
                      {0.297, 0.44, cream},
                      {0.275, 0.57, outfit.vest},
                      {0.13, 0.68, outfit.vest * 1.1}})
        .scaled({1, 1, 0.7})
        .moved({0, 0, spine});
}

Shape arm(const Outfit& outfit) {
    return limb(6, {{{0.17, 0.57, spine}, 0.095},
                    {{0.39, 0.5, -0.07}, 0.08, outfit.sleeve},
                    {{0.43, 0.55, 0.01}, 0.075, outfit.sleeve},
                    {{0.375, 0.645, 0.04}, 0.068, outfit.sleeve},
                    {{0.335, 0.7, 0.04}, 0.058, outfit.cuff}}) +
           ball(5, 4, outfit.hands).scaled(0.082).moved({0.305, 0.745, 0.035});
}

Shape leg(const Outfit& outfit) {
    return limb(5, {{{0.11, 0.16, -0.06}, 0.11},
                    {{0.17, 0.3, 0.15}, 0.088, outfit.trousers},
                    {{0.16, 0.14, 0.25}, 0.07, outfit.trousers},
                    {{0.17, 0.14, 0.352}, 0, ink}});
}

Shape seatedBody(const Outfit& outfit) {
    return lifeVest(outfit) + (arm(outfit) + leg(outfit)).paired();
}

/// Looks along +z from the origin.
Shape eye() {
    const Shape glint = polygon({{0, 0.005, 0.024}, {0.018, 0.012, 0.018}, {0.004, 0.028, 0.018}}, white);
    return lathe(6, {{0.034, 0}, {0, 0.02, ink}}).tipped(90).scaled({1, 1.3, 1}) + glint;
}

constexpr Paint foxFur = 0xff8a24;
constexpr Paint foxPoints = 0x4a2c28;

Shape foxEar() {
    const Shape outer = lathe(4, {{0.09, 0}, {0.125, 0.11, foxFur}, {0.075, 0.21, foxFur}, {0, 0.32, foxPoints}});
    const Shape lining =
        polygon({{0, 0.04, 0.054}, {0.062, 0.115, 0.057}, {0, 0.25, 0.032}, {-0.062, 0.115, 0.057}}, cream);
    return outer.scaled({1.15, 1, 0.6}) + lining;
}

Shape foxHead() {
    const Shape skull = ball(10, 6, foxFur).scaled({0.225, 0.175, 0.19});
    const Shape cheek = limb(5, {{{0.08, -0.04, 0.05}, 0.115}, {{0.31, -0.08, 0}, 0, cream}});
    const Shape muzzle = limb(6, {{{0, -0.04, 0.1}, 0.11}, {{0, -0.045, 0.28}, 0.04, cream}});
    const Shape nose = ball(4, 3, ink).scaled(0.045).moved({0, -0.035, 0.29});
    const Shape side =
        foxEar().leant(33).moved({0.1, 0.03, -0.02}) + cheek + eye().tipped(-15).turned(25).moved({0.092, 0.05, 0.158});
    return skull + muzzle + nose + side.paired();
}

Shape foxTail() {
    return limb(7, {{{0.02, 0.16, -0.26}, 0.05},
                    {{0.26, 0.26, -0.255}, 0.092, foxFur * 0.92},
                    {{0.43, 0.38, -0.225}, 0.128, foxFur},
                    {{0.5, 0.55, -0.22}, 0.115, foxFur},
                    {{0.515, 0.66, -0.22}, 0.08, cream},
                    {{0.6, 0.8, -0.22}, 0, cream}});
}

/// Its ends fly out on the side away from the tail.
Shape foxScarf() {
    constexpr Paint wool = 0xffd93b;
    const Shape collar = lathe(8, {{0.19, 0.61}, {0.215, 0.665, wool * 0.9}, {0.13, 0.72, wool}});
    const Shape longEnd =
        strip({{-0.08, 0.63, -0.32}, {-0.3, 0.6, -0.34}, {-0.44, 0.68, -0.33}, {-0.61, 0.66, -0.34}},
              {{-0.08, 0.69, -0.29}, {-0.28, 0.69, -0.27}, {-0.42, 0.77, -0.25}, {-0.57, 0.77, -0.25}}, wool);
    const Shape shortEnd =
        polygon({{-0.06, 0.66, -0.32}, {-0.13, 0.45, -0.35}, {-0.24, 0.5, -0.34}, {-0.12, 0.67, -0.31}}, wool * 0.92);
    return collar.scaled({1, 1, 0.9}).moved({0, 0, spine}) + longEnd + shortEnd;
}

constexpr Paint mooseFur = 0x9a6038;
constexpr Paint mooseKnit = 0xf0364a;

Shape antler() {
    constexpr Paint bone = 0xffe9b8;
    const Outline palm{{0.24, 0.13, 0},      {0.42, 0.12, -0.03}, {0.54, 0.19, -0.02},  {0.59, 0.34, 0.03},
                       {0.5, 0.26, 0.03},    {0.47, 0.385, 0.08}, {0.405, 0.275, 0.06}, {0.35, 0.37, 0.11},
                       {0.315, 0.255, 0.07}, {0.23, 0.32, 0.11}};
    return limb(4, {{{0.1, 0.08, 0}, 0.04}, {{0.31, 0.17, 0.01}, 0.042, bone * 0.9}}) +
           cushion(palm, {0.39, 0.2, 0.02}, {0, -0.025, 0.04}, bone);
}

Shape bobbleHat() {
    return lathe(8, {{0.185, 0.06}, {0.18, 0.125, cream}, {0.135, 0.21, mooseKnit}, {0, 0.255, mooseKnit}}) +
           ball(5, 4, cream).scaled(0.062).moved({0, 0.295, 0});
}

Shape mooseHead() {
    const Shape skull = ball(8, 5, mooseFur).scaled({0.195, 0.21, 0.19});
    const Shape muzzle = limb(7, {{{0, -0.02, 0.08}, 0.115},
                                  {{0, -0.035, 0.25}, 0.115, mooseFur},
                                  {{0, -0.05, 0.36}, 0.125, 0xd9a474},
                                  {{0, -0.06, 0.44}, 0.075, 0xd9a474},
                                  {{0, -0.06, 0.455}, 0, 0xd9a474}});
    const Shape ear = limb(
        4,
        {{{0.14, 0.02, -0.04}, 0.03}, {{0.26, 0.01, -0.07}, 0.065, mooseFur}, {{0.37, 0, -0.08}, 0, mooseFur * 0.75}});
    const Shape nostril = polygon({{0.03, -0.01, 0.446}, {0.06, 0.02, 0.412}, {0.025, 0.03, 0.418}}, ink);
    const Shape side = antler() + ear + nostril + eye().turned(42).moved({0.128, 0.035, 0.133});
    return skull + muzzle + bobbleHat().tipped(-16).moved({0, 0, 0.005}) + side.paired();
}

} // namespace

Shape foxPaddler() {
    const Outfit outfit{
        .vest = 0x12a58c, .sleeve = foxFur, .cuff = foxPoints, .hands = foxPoints, .trousers = 0x2b4a7a};
    return seatedBody(outfit) + foxHead().moved({0, 0.81, spine}) + foxTail() + foxScarf();
}

Shape moosePaddler() {
    const Outfit outfit{.vest = 0xff9d1c, .sleeve = mooseKnit, .cuff = cream, .hands = 0x5a3826, .trousers = 0x35506b};
    return seatedBody(outfit) + mooseHead().moved({0, 0.875, spine});
}

} // namespace kestrovane::baker
