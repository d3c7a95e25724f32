/*
 * Assembles a paddler from a seated body, a head, a tail and a scarf. The head is made about its
 * own centre, with ear, ruff and eye modelled on one side and mirrored, and is then lifted into
 * place. The tail and the scarf's ends are already in the coordinates of the body, so they are
 * added as they are.
 */
#include "baker/modelling/forms.h"
#include "baker/models/models.h"
#include "baker/models/paddler.h"

namespace kestrovane::baker {
namespace {

constexpr Paint fur = 0xff9628;
constexpr Paint darkFur = 0x5c3024;

/// Flat in front and rounded behind.
Shape ear() {
    // A closed outline at one height: with `half` at 0.1, the front edge is 0.2 wide at z = 0.04
    // and the back edge 0.1 wide at z = -0.06.
    const auto section = [](double height, double half) {
        const double back = 0.04 - half;
        return Outline{
            {-half, height, 0.04}, {half, height, 0.04}, {half / 2, height, back}, {-half / 2, height, back}};
    };
    const Outline widest = section(0.12, 0.105);
    const Outline neck = section(0.22, 0.06);
    // Stands 0.006 in front of the ear's flat face, so that the two do not compete for the same
    // depth.
    const Shape lining = polygon({{0, 0.05, 0.046}, {0.068, 0.125, 0.046}, {0, 0.235, 0.046}}, cream).paired();
    // The base is left open and the tip closes to a point: 8 + 8 + 4 facets, and 2 for the lining.
    return band(section(0, 0.1), widest, fur * 0.86) + band(widest, neck, fur) +
           band(neck, {{0, 0.32, 0.04}}, darkFur) + lining;
}

Shape head() {
    const Shape skull = ball(12, 6, fur).scaled({0.22, 0.17, 0.185});
    const Shape ruff =
        limb(5, {{{0.06, -0.07, 0.06}, 0.11}, {{0.2, -0.055, 0}, 0.075, cream}, {{0.32, -0.03, -0.06}, 0, cream}});
    const Shape muzzle = limb(6, {{{0, -0.05, 0.1}, 0.105}, {{0, -0.05, 0.28}, 0.04, cream}});
    const Shape bridge = limb(4, {{{0, 0.01, 0.12}, 0.075}, {{0, -0.025, 0.28}, 0.028, fur}});
    const Shape nose = ball(4, 3, ink).scaled(0.045).moved({0, -0.04, 0.29});
    // The ear is turned while its base is still at the origin, about which rotations go; moving it
    // first would swing it round the head.
    const Shape side = ear().scaled({1.05, 1.1, 0.8}).tipped(12).leant(38).moved({0.125, 0.03, 0.01}) + ruff +
                       eye().tipped(-15).turned(25).moved({0.092, 0.05, 0.155});
    return skull + muzzle + bridge + nose + side.paired();
}

Shape tail() {
    // The first joint needs no paint, as a stretch is coloured by the joint it arrives at. Five
    // stretches of nine sides cost 4 x 18 + 9 = 81 facets, the last closing to a point.
    return limb(9, {{{-0.02, 0.17, -0.22}, 0.05},
                    {{0.26, 0.26, -0.255}, 0.092, fur * 0.92},
                    {{0.43, 0.38, -0.225}, 0.128, fur},
                    {{0.5, 0.55, -0.22}, 0.115, fur},
                    {{0.53, 0.67, -0.22}, 0.085, cream},
                    {{0.6, 0.8, -0.22}, 0, cream}});
}

/// Its ends fly out on the side away from the tail.
Shape scarf() {
    constexpr Paint wool = 0xffd93b;
    const Shape collar = lathe(8, {{0.19, 0.61}, {0.215, 0.665, wool * 0.9}, {0.13, 0.72, wool}});
    const Shape longEnd =
        strip({{-0.08, 0.63, -0.32}, {-0.3, 0.6, -0.34}, {-0.44, 0.68, -0.33}, {-0.61, 0.66, -0.34}},
              {{-0.08, 0.69, -0.29}, {-0.28, 0.69, -0.27}, {-0.42, 0.77, -0.25}, {-0.57, 0.77, -0.25}}, wool);
    const Shape shortEnd =
        polygon({{-0.06, 0.66, -0.32}, {-0.13, 0.45, -0.35}, {-0.24, 0.5, -0.34}, {-0.12, 0.67, -0.31}}, wool * 0.92);
    // The collar is flattened before it moves to the spine, or the scaling would shrink that
    // offset too.
    return collar.scaled({1, 1, 0.9}).moved({0, 0, spine}) + longEnd + shortEnd;
}

} // namespace

Shape foxPaddler() {
    constexpr Outfit outfit{.vest = 0x14b89a, .sleeves = 0x3478d8, .hands = fur, .trousers = 0x2b4a7a};
    return seatedBody(outfit) + head().moved({0, 0.8, spine}) + tail() + scarf();
}

} // namespace kestrovane::baker
