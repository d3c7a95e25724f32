#include "baker/modelling/forms.h"
#include "baker/models/models.h"

namespace kestrovane::baker {
namespace {

/// About as light as a cap can be painted: snow on ice, sun on sandstone.
constexpr Paint capLight{1.22, 1.35, 1.32};

// Red is at its limit in the body of a rock, so lighter beds are also paler.
constexpr Paint darkBed{1.03, 1, 1};
constexpr Paint plainBed{1.1, 1.2, 1.17};
constexpr Paint wornBed{1.12, 1.27, 1.24};
constexpr Paint paleBed{1.12, 1.5, 1.42};

struct Split {
    Shape below;
    Shape above;
};

/// A facet is above when all of its corners are.
Split splitAt(const Shape& shape, double height) {
    Split split;
    for (const Facet& facet : shape.facets) {
        (boundsOf({{facet}}).low.y > height ? split.above : split.below).facets.push_back(facet);
    }
    return split;
}

Shape riverStone() {
    const std::vector<Level> profile{
        {1, 0}, {0.9, 0.34, shade(0.92)}, {0.72, 0.8, plainBed}, {0.42, 1.1, wornBed}, {0, 1.17, capLight}};
    return facetedLathe(7, profile).roughened({0.13, 0.07, 0.13}, 9).mottled(0.06);
}

Shape chip(int sides) {
    return facetedLathe(sides, {{0.5, 0}, {0.36, 0.5, plainBed}, {0, 0.6, wornBed}}).roughened(Vec(0.07), 2);
}

/// Its foot draws in quickly, or it would swallow the trees and huts that stand before it.
Shape tower() {
    const std::vector<Level> beds{{0.385, 0},
                                  {0.325, 0.2, darkBed},
                                  {0.31, 0.29, paleBed},
                                  {0.3, 0.54, plainBed},
                                  {0.25, 0.61, paleBed},
                                  {0.225, 0.91, plainBed},
                                  {0.18, 0.985, capLight},
                                  {0, 1, capLight}};
    return lathe(7, beds).roughened({0.035, 0.018, 0.03}, 11).mottled(0.04);
}

Shape buttress() {
    const std::vector<Level> beds{{0.26, 0}, {0.21, 0.14, darkBed}, {0.195, 0.22, paleBed}, {0.155, 0.44, plainBed}};
    return (lathe(6, beds) + polygon(circle(6, 0.155, 0.44), capLight)).roughened(Vec(0.02), 5).mottled(0.04);
}

} // namespace

std::vector<Shape> boulder() {
    const auto [flanks, top] = splitAt(riverStone().moved({-0.12, 0, -0.1}), 1);
    return {flanks + chip(5).moved({0.55, 0, 0.56}) + chip(4).scaled(0.7).moved({-0.6, 0, 0.6}), top};
}

/// A mesa, a cliff or a block of ice, as its tint says.
std::vector<Shape> crag() {
    const auto [beds, summit] = splitAt(tower().moved({-0.1, 0, 0}), 0.8);
    const auto [step, ledge] = splitAt(buttress().turned(20).moved({0.25, 0, 0.05}), 0.4);
    const auto [foot, shaft] = splitAt(step, 0.1);
    return {beds + shaft, summit + ledge, foot};
}

/// A summit and its shoulder. Small, they are two stones.
std::vector<Shape> peak() {
    const Outline snowLine{{-0.3, 0.37, 0.1}, {0.07, 0.36, 0.14}, {-0.02, 0.44, -0.2}};
    const Outline foot{{-0.5, 0, 0.26},  {-0.08, 0, 0.5},  {0.34, 0, 0.28},
                       {0.36, 0, -0.26}, {-0.04, 0, -0.5}, {-0.48, 0, -0.24}};
    const Outline shoulderFoot{{-0.15, 0, 0.3}, {0.42, 0, 0.36}, {0.5, 0, -0.16}, {-0.1, 0, -0.2}};
    // Green and blue are at their limits. Red could go far higher, but then a pebble would wear a pink top.
    const Shape snow = band(snowLine, {{-0.12, 0.53, 0}}, {1.45, 1.35, 1.43});
    const Shape slopes = band(foot, snowLine, shade(0.9)) + band(shoulderFoot, {{0.2, 0.41, 0.06}}, shade(1));
    return {snow, slopes.mottled(0.07)};
}

/// Its tints are yellow, which turns this blue to a mossy green on grass and to grey in the canyon.
Shape mossyStone() {
    return facetedLathe(6, {{0.5, 0}, {0.47, 0.3, 0x8094ff}, {0.3, 0.54, 0x88acff}, {0, 0.61, 0x8cd0ff}})
        .roughened({0.06, 0.04, 0.06}, 2)
        .mottled(0.05);
}

Shape sandstoneLedge() {
    return lathe(8, {{0.9, 0}, {1, 0.6, 0xe0b8a8}, {0.94, 0.97, 0xffe0c8}, {0, 1, 0xf8e4d0}})
        .roughened({0.09, 0.03, 0.09}, 4)
        .mottled(0.04)
        .scaled({0.5, 0.05, 0.31});
}

} // namespace kestrovane::baker
