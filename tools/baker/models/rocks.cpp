#include "baker/modelling/forms.h"
#include "baker/models/models.h"

namespace kestrovane::baker {
namespace {

/// As light as a cap can be painted without changing its hue: snow on ice, sun on sandstone.
constexpr Paint capLight = shade(1.33);

} // namespace

std::vector<Shape> boulder() {
    const auto weathered = [](const Shape& shape) {
        return shape.roughened({0.07, 0.05, 0.07}, 3).mottled(0.06).leant(-5).moved({-0.08, 0, -0.08});
    };
    const Shape body = facetedLathe(
        9, {{0.88, 0}, {0.95, 0.36, shade(0.75)}, {0.8, 0.76, shade(1.05)}, {0.47, 1.06, {1.1, 1.2, 1.2}}});
    const Shape top = facetedLathe(9, {{0.47, 1.06}, {0, 1.14, capLight}}).turned(60);
    const Shape chip = facetedLathe(5, {{0.46, 0}, {0.36, 0.5, shade(0.9)}, {0, 0.62, {1.1, 1.2, 1.2}}});
    return {weathered(body) + weathered(chip).moved({0.64, 0, 0.66}), weathered(top)};
}

/// A tower of level beds with a buttress at its side: a mesa, a cliff or a block of ice, as its tint says.
std::vector<Shape> crag() {
    constexpr Paint paleBed{1.12, 1.24, 1.22};
    constexpr Paint darkBed{0.88, 0.84, 0.88};
    const auto tower = [](const std::vector<Level>& beds) {
        return lathe(7, beds).roughened({0.035, 0.018, 0.035}, 11).mottled(0.04).moved({-0.1, 0, 0});
    };
    const auto buttress = [](const std::vector<Level>& beds) {
        return lathe(6, beds).roughened({0.025, 0.02, 0.025}, 5).mottled(0.04).turned(20).moved({0.26, 0, 0.05});
    };
    const Shape body = tower({{0.38, 0},
                              {0.335, 0.3, shade(0.95)},
                              {0.33, 0.4, paleBed},
                              {0.31, 0.6, shade(1)},
                              {0.265, 0.65, paleBed},
                              {0.255, 0.9, shade(1.03)}}) +
                       buttress({{0.215, 0.2}, {0.2, 0.3, paleBed}, {0.17, 0.48, shade(1)}});
    const Shape cap =
        tower({{0.255, 0.9}, {0.215, 0.985, {1.2, 1.25, 1.25}}, {0, 1, capLight}}) +
        polygon(circle(6, 0.17, 0.48), capLight).roughened({0.025, 0.02, 0.025}, 5).turned(20).moved({0.26, 0, 0.05});
    return {body, cap, buttress({{0.25, 0}, {0.215, 0.2, darkBed}})};
}

/// A summit and its shoulder. Small, they are two stones.
std::vector<Shape> peak() {
    const Outline snowLine{{-0.25, 0.33, 0.12}, {0.1, 0.37, 0.09}, {-0.08, 0.38, -0.2}};
    const Outline foot{{-0.5, 0, 0.26},  {-0.08, 0, 0.5},  {0.34, 0, 0.28},
                       {0.36, 0, -0.26}, {-0.04, 0, -0.5}, {-0.48, 0, -0.24}};
    const Outline shoulderFoot{{0, 0, 0.3}, {0.42, 0, 0.36}, {0.5, 0, -0.16}, {0.1, 0, -0.2}};
    // The cap's red could go far higher, but then a pebble would wear a pink top.
    const Shape snow = band(snowLine, {{-0.06, 0.53, 0}}, {1.6, 1.35, 1.4});
    const Shape slopes = band(foot, snowLine, shade(0.95)) + band(shoulderFoot, {{0.25, 0.35, 0.08}}, shade(1));
    return {snow, slopes.mottled(0.07)};
}

Shape pebbles() {
    // The banks tint it yellow, so it takes this much blue to look like stone.
    constexpr Paint stone = 0xaaa0e6;
    const Shape large = facetedLathe(7, {{0.38, 0}, {0.37, 0.4, stone * 0.9}, {0, 0.6, stone}});
    const Shape small = facetedLathe(5, {{0.25, 0}, {0, 0.3, stone}});
    return (large.moved({-0.1, 0, -0.1}) + small.moved({0.28, 0, 0.2}) + small.moved({-0.1, 0, 0.3}))
        .roughened(Vec(0.05), 2)
        .mottled(0.07);
}

Shape sandstoneLedge() {
    return lathe(8, {{0.9, 0}, {1, 0.6, 0xc88f80}, {0.94, 0.97, 0xf0c0a8}, {0, 1, 0xf5d8c0}})
        .roughened({0.09, 0.03, 0.09}, 4)
        .mottled(0.04)
        .scaled({0.5, 0.05, 0.31});
}

} // namespace kestrovane::baker
