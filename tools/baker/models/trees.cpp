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

/// Three ribs run up it, as up a cactus or a sedge: twelve facets a stretch. Its sections stay level as it bows.
Shape ribbedStem(const std::vector<Joint>& joints) {
    const auto section = [](const Joint& joint) {
        Outline outline = star(3, joint.radius, 0, 0.5);
        for (Vec& point : outline) {
            point += joint.at;
        }
        return outline;
    };
    Shape stem;
    for (std::size_t i = 1; i < joints.size(); ++i) {
        stem += band(section(joints[i - 1]), section(joints[i]), joints[i].paint);
    }
    return stem;
}

/// A fleshy stem that bows outwards and then rises straight, to a russet bud.
Shape spike(double height, double reach, Paint green) {
    constexpr Paint russet = 0xf06870;
    const auto belowTip = [&](double drop) { return Vec(0, height - drop, reach); };
    return ribbedStem({{{0, 0.015, 0}, 0.045},
                       {{0, 0.27 * height, 0.92 * reach}, 0.07, green * 0.92},
                       {belowTip(0.17), 0.064, green},
                       {belowTip(0.11), 0, green * 1.1}}) +
           limb(3, {{belowTip(0.135), 0.014}, {belowTip(0.045), 0.034, russet}, {belowTip(0), 0, russet}});
}

} // namespace

Shape conifer() {
    constexpr Paint bark = 0xd07880;
    constexpr Paint needles = 0x60bc88;
    Shape tree = lathe(5, {{0.045, 0}, {0.028, 0.07, bark}, {0.02, 0.3, bark}});
    for (int tier = 0; tier < 5; ++tier) {
        const Shape skirt = boughs(0.175 - 0.027 * tier, 0.3 - 0.022 * tier, needles * (0.9 + 0.06 * tier));
        tree += skirt.turned(25 * tier).moved({0, 0.19 + 0.15 * tier, 0});
    }
    return tree.roughened(Vec(0.005), 1).mottled(0.05);
}

/// The lowest canopy is as wide as the mesh and 0.6 up, which is where the scene hangs moss from it.
Shape swampTree() {
    constexpr Paint bark = 0xc88098;
    constexpr Paint leaves = 0x90cc88;
    const Outline knee = circle(5, 0.042, 0.17);
    const Shape trunk = band(star(5, 0.12, 0, 0.5), knee, bark * 0.9) + band(knee, circle(5, 0.026, 0.8), bark);
    const Shape branch = limb(3, {{{0, 0.36, 0}, 0.026}, {{0, 0.63, 0.17}, 0.014, bark}});
    const Shape crown = canopy(7, leaves * 0.9).scaled({0.24, 0.15, 0.2}).moved({0.02, 0.6, 0.11}) +
                        canopy(7, leaves * 0.85).scaled({0.24, 0.15, 0.2}).moved({-0.02, 0.62, -0.11}) +
                        canopy(6, leaves).scaled({0.17, 0.14, 0.18}).moved({-0.07, 0.75, 0.06}) +
                        canopy(6, leaves * 1.05).scaled({0.16, 0.14, 0.16}).moved({0.08, 0.78, -0.07}) +
                        canopy(6, leaves * 1.15).scaled({0.13, 0.13, 0.14}).moved({0, 0.88, 0}) +
                        canopy(6, leaves).scaled({0.11, 0.09, 0.11}).moved({0.13, 0.44, -0.1});
    return (trunk + branch.repeatedAround(3) + crown.roughened(Vec(0.015), 6)).mottled(0.05);
}

/// Thick spikes in a rosette of leaves: giant reeds in the swamp, and a candelabra cactus in the canyon.
Shape reeds() {
    constexpr Paint green = 0x78d0b8;
    const Shape leaves = whorl(8, 0.33, 0.28, 0.095, green * 0.9) + whorl(7, 0.27, 0.52, 0.07, green * 1.1).turned(40);
    const Shape spikes = spike(1, 0.02, green) + spike(0.84, 0.17, green).turned(100) +
                         spike(0.72, 0.18, green).turned(220) + spike(0.6, 0.19, green).turned(340);
    return leaves.roughened({0.015, 0.04, 0.015}, 8).mottled(0.06) + spikes;
}

} // namespace kestrovane::baker
