#include "baker/modelling/forms.h"
#include "baker/models/models.h"

namespace kestrovane::baker {
namespace {

/// A bloom of radius 1 that faces up.
Shape bloom(Paint petals, Paint heart) {
    return whorl(6, 1, 0.3, 0.7, petals) + whorl(5, 0.62, 0.6, 0.45, petals * 0.92).turned(30) +
           lathe(5, {{0.26, 0.25}, {0, 0.5, heart}});
}

} // namespace

Shape bush() {
    constexpr Paint leaves = 0x62b8a0;
    const Shape lobe = ball(6, 4, leaves * 0.9).scaled({0.27, 0.22, 0.27}).moved({0, 0.2, 0.26});
    const Shape crown = ball(7, 4, leaves * 1.08).scaled({0.31, 0.28, 0.31}).moved({0, 0.34, 0});
    const Shape berry = ball(3, 2, 0xff40b0).scaled(0.05);
    const Shape berries =
        berry.moved({0, 0.39, 0.37}).repeatedAround(3) + berry.moved({0.1, 0.55, 0.16}).repeatedAround(3);
    return (lobe.repeatedAround(4) + crown).roughened(Vec(0.025), 1).mottled(0.08) + berries;
}

/// Upside down and stretched it is also hanging moss, so its roots are spread.
Shape tuft() {
    constexpr Paint grass = 0xb0e8d0;
    const auto blades = [](int count, double root, double reach, double height, Paint paint) {
        return blade({0, 0, root}, {0, 0.45 * height, root + 0.25 * reach}, {0, height, root + reach}, 0.19, paint)
            .repeatedAround(count);
    };
    return (blades(7, 0.12, 0.36, 0.62, grass * 0.85) + blades(6, 0.08, 0.22, 0.86, grass).turned(20) +
            blades(3, 0.03, 0.08, 1, grass * 1.12).turned(50))
        .roughened({0.02, 0.03, 0.02}, 3);
}

/// The scene's tint is what makes the white petals pink.
Shape flowers() {
    constexpr Paint green = 0x38ff70;
    const auto flower = [&](double height, double reach) {
        const Vec head{0, height, reach};
        return limb(3, {{{0, 0, 0}, 0.025}, {{0, 0.6 * height, 0.4 * reach}, 0.018, green}, {head, 0.015, green}}) +
               bloom(white, 0xffff20).scaled(0.25).tipped(28).moved(head);
    };
    return flower(0.78, 0.1) + flower(0.6, 0.25).turned(125) + flower(0.45, 0.27).turned(245) +
           whorl(7, 0.5, 0.06, 0.24, green * 0.9) + whorl(6, 0.36, 0.36, 0.16, green).turned(25);
}

Shape lilyPad() {
    constexpr Paint green = 0x58c050;
    constexpr double top = 0.04;
    Outline rim = circle(12, 0.5, top + 0.01);
    rim[0] = {0, top, 0.08};
    Outline underside = rim;
    for (Vec& point : underside) {
        point.y = 0;
    }
    const Shape pad = band(underside, rim, green * 0.75) + band(rim, {{0, top, 0}}, green).mottled(0.09);
    const Shape lily = whorl(8, 0.27, 0.1, 0.15, 0xffb0d4) + whorl(7, 0.2, 0.2, 0.12, 0xffdcec).turned(20) +
                       whorl(6, 0.1, 0.26, 0.09, white) + lathe(5, {{0.06, 0.1}, {0, 0.18, 0xffd030}});
    return pad.scaled({0.87, 1, 1}) + lily.moved({0.04, top + 0.01, -0.12});
}

Shape floweringCactus() {
    constexpr Paint green = 0x60d8e0;
    const auto ribbed = [](double radius, double height) { return star(6, radius, height, 0.68); };
    const Shape barrel = band(ribbed(0.34, 0), ribbed(0.4, 0.32), green * 0.9) +
                         band(ribbed(0.4, 0.32), ribbed(0.24, 0.56), green) +
                         band(ribbed(0.24, 0.56), {{0, 0.6, 0}}, green);
    const Shape pup = facetedLathe(5, {{0.15, 0}, {0.19, 0.2, green}, {0, 0.33, green * 1.1}});
    return barrel + pup.moved({0.42, 0, 0.18}) + pup.moved({-0.1, 0, 0.45}) +
           bloom(0xff60ff, 0xffff90).scaled(0.27).moved({0, 0.57, 0});
}

} // namespace kestrovane::baker
