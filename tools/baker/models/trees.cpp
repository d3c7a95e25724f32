#include "baker/modelling/forms.h"
#include "baker/models/models.h"

// Every tint of these is green, so bark is painted towards purple to come out brown.

namespace kestrovane::baker {
namespace {

/// A skirt of seven drooping boughs, from its hem on y = 0 up to a point.
Shape boughs(double radius, double height, Paint needles) {
    Outline hem = circle(14, radius, 0);
    for (std::size_t notch = 0; notch < hem.size(); notch += 2) {
        hem[notch] = hem[notch] * 0.72 + Vec(0, 0.13 * height, 0);
    }
    const Outline waist = circle(7, 0.46 * radius, 0.42 * height);
    return band({{0, 0.25 * height, 0}}, hem, needles * 0.6) + band(hem, waist, needles) +
           band(waist, {{0, height, 0}}, needles * 0.86);
}

/// A flat-bottomed cloud of leaves, of radius 1.
Shape canopy(int sides, Paint leaves) {
    return facetedLathe(sides, {{0, -0.05}, {1, 0, leaves * 0.75}, {0.8, 0.55, leaves}, {0, 0.9, leaves * 1.12}});
}

Shape swordLeaf(double reach, double height, Paint green) {
    const std::vector<Vec> keel{{0, 0, 0.03}, {0, 0.55 * height, 0.42 * reach}, {0, height, reach}};
    const std::vector<Vec> edge{{0.02, 0, 0.02}, {0.042, 0.55 * height, 0.42 * reach - 0.03}, keel[2]};
    return strip(keel, edge, green).paired();
}

Shape cattail(double height, double reach) {
    const auto along = [&](double part) { return Vec(0, part * height, reach * part * part + 0.02); };
    constexpr Paint velvet = 0xb05a50;
    return limb(3, {{along(0), 0.014}, {along(0.72), 0.009, 0xa0c070}, {along(1), 0, 0xe8d0a0}}) +
           limb(4,
                {{along(0.7), 0}, {along(0.73), 0.03, velvet}, {along(0.9), 0.028, velvet}, {along(0.93), 0, velvet}});
}

} // namespace

Shape conifer() {
    constexpr Paint needles = 0x54b082;
    Shape tree = lathe(6, {{0.032, 0}, {0.02, 0.3, 0xc07078}});
    for (int tier = 0; tier < 5; ++tier) {
        const Shape skirt = boughs(0.175 - 0.027 * tier, 0.3 - 0.022 * tier, needles * (0.9 + 0.06 * tier));
        tree += skirt.turned(25 * tier).moved({0, 0.19 + 0.15 * tier, 0});
    }
    return tree.roughened(Vec(0.005), 1).mottled(0.05);
}

/// The lowest canopy is as wide as the mesh and 0.6 up, which is where the scene hangs moss from it.
Shape swampTree() {
    constexpr Paint bark = 0xa86a80;
    constexpr Paint leaves = 0x78b478;
    Outline roots = circle(10, 0.12, 0);
    for (std::size_t hollow = 0; hollow < roots.size(); hollow += 2) {
        roots[hollow] *= 0.5;
    }
    const Outline knee = circle(5, 0.042, 0.17);
    const Shape trunk = band(roots, knee, bark * 0.9) + band(knee, circle(5, 0.026, 0.8), bark);
    const Shape branch = limb(3, {{{0, 0.36, 0}, 0.026}, {{0, 0.63, 0.17}, 0.014, bark}});
    const Shape crown = canopy(7, leaves * 0.9).scaled({0.24, 0.15, 0.2}).moved({0.02, 0.6, 0.11}) +
                        canopy(7, leaves * 0.85).scaled({0.24, 0.15, 0.2}).moved({-0.02, 0.62, -0.11}) +
                        canopy(6, leaves).scaled({0.17, 0.14, 0.18}).moved({-0.07, 0.75, 0.06}) +
                        canopy(6, leaves * 1.05).scaled({0.16, 0.14, 0.16}).moved({0.08, 0.78, -0.07}) +
                        canopy(6, leaves * 1.15).scaled({0.13, 0.13, 0.14}).moved({0, 0.88, 0});
    return (trunk + branch.repeatedAround(3) + crown.roughened(Vec(0.015), 6)).mottled(0.05);
}

/// Sword leaves round tall spikes: bulrushes in the swamp, and a desert agave in the canyon.
Shape reeds() {
    constexpr Paint green = 0x6cbc9c;
    const Shape leaves = swordLeaf(0.33, 0.42, green * 0.9).repeatedAround(7) +
                         swordLeaf(0.22, 0.7, green * 1.1).repeatedAround(7).turned(25);
    const Shape spikes = cattail(1, 0.04) + cattail(0.9, 0.13).turned(130) + cattail(0.8, 0.15).turned(250);
    return leaves.roughened({0.015, 0.04, 0.015}, 8).mottled(0.06) + spikes;
}

} // namespace kestrovane::baker
