/*
 * Assembles a paddler from a seated body, a head with a hat, and a rucksack. Antler, ear, nostril
 * and eye are made on the +x side and mirrored, while skull, muzzle and hat lie on the middle line
 * and are added once. The finished head is raised onto the body; the rucksack is already placed in
 * the body's coordinates.
 */
#include "baker/modelling/forms.h"
#include "baker/models/models.h"
#include "baker/models/paddler.h"

namespace kestrovane::baker {
namespace {

constexpr Paint fur = 0xb07040;
constexpr Paint nose = 0xd9a474;
constexpr Paint knit = 0xf0364a;

Shape antler() {
    constexpr Paint bone = 0xffe9b8;
    const Outline palm{{0.24, 0.13, 0},      {0.42, 0.12, -0.03}, {0.54, 0.19, -0.02},  {0.59, 0.34, 0.03},
                       {0.5, 0.26, 0.03},    {0.47, 0.385, 0.08}, {0.405, 0.275, 0.06}, {0.35, 0.37, 0.11},
                       {0.315, 0.255, 0.07}, {0.23, 0.32, 0.11}};
    // The beam costs 8 facets and the palm 20, two for each of its ten points. The palm swells to
    // (0.39, 0.175, 0.06) in front and (0.39, 0.225, -0.02) behind.
    return limb(4, {{{0.1, 0.08, 0}, 0.04}, {{0.31, 0.17, 0.01}, 0.042, bone * 0.9}}) +
           cushion(palm, {0.39, 0.2, 0.02}, {0, -0.025, 0.04}, bone);
}

Shape bobbleHat() {
    // The ball reaches down to 0.295 - 0.062 = 0.233, so the hat's point at 0.255 ends inside it.
    return lathe(10, {{0.205, 0.06}, {0.195, 0.125, cream}, {0.135, 0.21, knit}, {0, 0.255, knit}}) +
           ball(5, 4, cream).scaled(0.062).moved({0, 0.295, 0});
}

Shape rucksack() {
    constexpr Paint canvas = 0x4c9a48;
    const Shape bag = lathe(4, {{0.2, 0.27}, {0.225, 0.33, canvas * 0.8}, {0.21, 0.55, canvas}, {0, 0.6, canvas}});
    // Lies along x, so `limb` starts `across` on the y axis. The end joints are only 0.005 beyond
    // the full radius, which makes nearly flat caps: 6 + 12 + 6 = 24 facets.
    const Shape bedroll = limb(6, {{{-0.215, 0, 0}, 0},
                                   {{-0.21, 0, 0}, 0.062, cream},
                                   {{0.21, 0, 0}, 0.062, 0x3c86d8},
                                   {{0.215, 0, 0}, 0, cream}});
    // The bag's back comes no further than about z = -0.35 once it is halved and moved; the strap
    // reaches -0.354 and so stands just clear of it.
    const Shape strap = block({0.04, 0.24, 0.012}, cream).moved({0.075, 0.33, -0.348});
    return bag.scaled({1, 1, 0.5}).moved({0, 0, -0.27}) + bedroll.moved({0, 0.61, -0.29}) + strap.paired();
}

Shape head() {
    const Shape skull = ball(10, 5, fur).scaled({0.195, 0.21, 0.19});
    const Shape muzzle = limb(7, {{{0, -0.02, 0.08}, 0.115},
                                  {{0, -0.035, 0.25}, 0.115, fur},
                                  {{0, -0.05, 0.36}, 0.125, nose},
                                  {{0, -0.06, 0.44}, 0.075, nose},
                                  {{0, -0.06, 0.455}, 0, nose}});
    const Shape ear =
        limb(4, {{{0.14, 0.02, -0.04}, 0.03}, {{0.26, 0.01, -0.07}, 0.065, fur}, {{0.37, 0, -0.08}, 0, fur * 0.75}});
    const Shape nostril = polygon({{0.03, -0.01, 0.446}, {0.06, 0.02, 0.412}, {0.025, 0.03, 0.418}}, ink);
    const Shape side = antler() + ear + nostril + eye().turned(42).moved({0.128, 0.035, 0.133});
    // The hat tips back, away from the muzzle, before its small move.
    return skull + muzzle + bobbleHat().tipped(-16).moved({0, 0, 0.005}) + side.paired();
}

} // namespace

Shape moosePaddler() {
    constexpr Outfit outfit{.vest = 0xff9d1c, .sleeves = knit, .hands = 0x5a3826, .trousers = 0x35506b};
    return seatedBody(outfit) + head().moved({0, 0.875, spine}) + rucksack();
}

} // namespace kestrovane::baker
