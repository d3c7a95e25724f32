#include "baker/modelling/forms.h"
#include "baker/models/models.h"

// A paddler faces +z and sits with the gunwales 0.24 m up its sides. The paddle's grip swings between x = -0.27 and
// 0.27 at y = 0.78 and z = 0, so the body leans well behind that and the hands wait at both ends of the swing.

namespace kestrovane::baker {
namespace {

constexpr double spine = -0.12;

constexpr Paint ink = 0x231c26;
constexpr Paint cream = 0xfff4dc;

struct Outfit {
    Paint vest;
    Paint sleeve;
    Paint forearm;
    Paint cuff;
    Paint hands;
    Paint trousers;
};

Shape lifeVest(const Outfit& outfit) {
    const Shape padding = lathe(10, {{0.2, 0},
                                     {0.255, 0.2, outfit.trousers},
                                     {0.29, 0.25, outfit.vest * 0.8},
                                     {0.295, 0.36, outfit.vest},
                                     {0.292, 0.42, cream},
                                     {0.27, 0.56, outfit.vest},
                                     {0.13, 0.67, outfit.vest * 1.1}});
    const Shape buckle = block({0.07, 0.07, 0.02}, ink).moved({0, 0.355, 0.178});
    return (padding.scaled({1, 1, 0.62}) + buckle).moved({0, 0, spine});
}

Shape arm(const Outfit& outfit) {
    const Vec elbow{0.41, 0.5, -0.04};
    const Vec hand{0.3, 0.745, 0.04};
    const auto towardsHand = [&](double part) { return glm::mix(elbow, hand, part); };
    return limb(6, {{{0.12, 0.58, spine}, 0.085},
                    {{0.27, 0.555, -0.1}, 0.095, outfit.sleeve},
                    {elbow, 0.074, outfit.sleeve}}) +
           ball(6, 4, outfit.sleeve).scaled(0.084).moved(elbow) +
           limb(6,
                {{elbow, 0.074}, {towardsHand(0.5), 0.072, outfit.forearm}, {towardsHand(0.85), 0.058, outfit.cuff}}) +
           ball(5, 4, outfit.hands).scaled(0.078).moved(hand);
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
    const Outline root{{-0.1, 0, 0.04}, {0.1, 0, 0.04}, {0.05, 0, -0.07}, {-0.05, 0, -0.07}};
    const Outline widest{{-0.105, 0.12, 0.04}, {0.105, 0.12, 0.04}, {0.05, 0.12, -0.06}, {-0.05, 0.12, -0.06}};
    const Outline neck{{-0.062, 0.215, 0.04}, {0.062, 0.215, 0.04}, {0.03, 0.215, -0.02}, {-0.03, 0.215, -0.02}};
    const Shape lining = polygon(
        {{-0.05, 0.06, 0.046}, {0.05, 0.06, 0.046}, {0.065, 0.125, 0.046}, {0, 0.235, 0.046}, {-0.065, 0.125, 0.046}},
        cream);
    return band(root, widest, foxFur) + band(widest, neck, foxFur) + band(neck, {{0, 0.32, 0.04}}, foxPoints) + lining;
}

Shape foxHead() {
    const Shape skull = ball(10, 6, foxFur).scaled({0.22, 0.17, 0.185});
    const Shape ruff =
        limb(5, {{{0.06, -0.07, 0.06}, 0.11}, {{0.2, -0.055, 0}, 0.075, cream}, {{0.32, -0.03, -0.06}, 0, cream}});
    const Shape muzzle = limb(6, {{{0, -0.05, 0.1}, 0.105}, {{0, -0.05, 0.28}, 0.04, cream}});
    const Shape bridge = limb(4, {{{0, 0.01, 0.12}, 0.075}, {{0, -0.025, 0.28}, 0.028, foxFur}});
    const Shape nose = ball(4, 3, ink).scaled(0.045).moved({0, -0.04, 0.29});
    const Shape side = foxEar().leant(27).moved({0.105, 0.02, -0.02}) + ruff +
                       eye().tipped(-15).turned(25).moved({0.092, 0.05, 0.155});
    return skull + muzzle + bridge + nose + side.paired();
}

Shape foxTail() {
    return limb(7, {{{-0.02, 0.17, -0.22}, 0.05},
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

constexpr Paint mooseFur = 0xb07040;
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

Shape rucksack() {
    constexpr Paint canvas = 0x4c9a48;
    const Shape bag = lathe(4, {{0.2, 0.27}, {0.225, 0.33, canvas * 0.8}, {0.21, 0.55, canvas}, {0, 0.6, canvas}});
    const Shape bedroll = limb(6, {{{-0.215, 0, 0}, 0},
                                   {{-0.21, 0, 0}, 0.062, cream},
                                   {{0.21, 0, 0}, 0.062, 0x3c86d8},
                                   {{0.215, 0, 0}, 0, cream}});
    const Shape strap = block({0.04, 0.24, 0.012}, cream).moved({0.075, 0.33, -0.348});
    return bag.scaled({1, 1, 0.5}).moved({0, 0, -0.27}) + bedroll.moved({0, 0.61, -0.29}) + strap.paired();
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
    const Outfit outfit{.vest = 0x14b89a,
                        .sleeve = cream,
                        .forearm = foxFur,
                        .cuff = foxPoints,
                        .hands = foxPoints,
                        .trousers = 0x2b4a7a};
    return seatedBody(outfit) + foxHead().moved({0, 0.8, spine}) + foxTail() + foxScarf();
}

Shape moosePaddler() {
    const Outfit outfit{.vest = 0xff9d1c,
                        .sleeve = mooseKnit,
                        .forearm = mooseKnit,
                        .cuff = cream,
                        .hands = 0x5a3826,
                        .trousers = 0x35506b};
    return seatedBody(outfit) + mooseHead().moved({0, 0.875, spine}) + rucksack();
}

} // namespace kestrovane::baker
