#include "baker/modelling/forms.h"
#include "baker/models/models.h"

// The water stands 0.16 m up the hull, and the bow points to -z. All paint is a shade of the seat's colour.

namespace kestrovane::baker {
namespace {

using Line = std::vector<Vec>;

/// High enough to stay above the crests of the rapids while the boat pitches.
constexpr double floorHeight = 0.275;

constexpr Paint skin = shade(1);
constexpr Paint highlight{1, 1.14, 1.5};

/// Leans towards red, or the yellow boat's would be olive.
constexpr Paint shadow(double brightness) {
    return Paint(1, 0.55 + 0.45 * brightness, 1) * brightness;
}

constexpr Paint trim = shadow(0.36);

/// One quarter of the shell, from amidships to the stern. The well is open as far as the third station.
Shape quarter() {
    const Line chine{{0.37, 0, 0}, {0.33, 0, 0.6}, {0.21, 0, 1.05}, {0.08, 0.02, 1.32}, {0, 0.06, 1.46}};
    const Line bulge{{0.503, 0.28, 0}, {0.47, 0.28, 0.6}, {0.35, 0.29, 1.1}, {0.17, 0.31, 1.46}, {0, 0.33, 1.64}};
    const Line sheer{{0.465, 0.41, 0}, {0.432, 0.415, 0.6}, {0.32, 0.44, 1.1}, {0.155, 0.48, 1.44}, {0, 0.52, 1.63}};
    const Line rail{{0.41, 0.43, 0}, {0.378, 0.435, 0.6}, {0.268, 0.46, 1.09}, {0.11, 0.495, 1.41}, {0, 0.528, 1.55}};
    const Line floorEdge{{0.36, floorHeight, 0}, {0.33, floorHeight, 0.6}, {0.23, floorHeight, 1.09}};
    const Line floorMiddle{{0, floorHeight, 0}, {0, floorHeight, 0.6}, {0, floorHeight, 1.09}};
    const Line ridge{{0, 0.505, 1.09}, {0, 0.52, 1.41}, rail[4]};

    const Shape outside = strip(bulge, chine, shadow(0.9)) + strip(sheer, bulge, skin) + strip(rail, sheer, trim);
    const Shape well = strip(floorEdge, {rail[0], rail[1], rail[2]}, shadow(0.95)) +
                       strip(floorMiddle, floorEdge, shadow(0.6)) +
                       polygon({floorMiddle[2], ridge[0], rail[2], floorEdge[2]}, shadow(0.8));
    return outside + well + strip(ridge, {rail[2], rail[3], rail[4]}, skin);
}

Shape thwart(double along, double halfSpan) {
    const auto edge = [&](double y, double z) { return Line{{-halfSpan, y, along + z}, {halfSpan, y, along + z}}; };
    return strip(edge(0.37, 0.06), edge(0.415, 0.06), shadow(0.7)) +
           strip(edge(0.415, 0.06), edge(0.415, -0.06), highlight) +
           strip(edge(0.415, -0.06), edge(0.37, -0.06), shadow(0.7));
}

/// Three boards, from amidships to the stern.
Shape floorboards() {
    constexpr double top = floorHeight + 0.008;
    const Shape middle =
        polygon({{-0.085, top, 1.08}, {0.085, top, 1.08}, {0.11, top, 0}, {-0.11, top, 0}}, shadow(0.86));
    const Shape outer = polygon({{0.11, top, 1.08}, {0.22, top, 1.08}, {0.35, top, 0}, {0.14, top, 0}}, shadow(0.8));
    return middle + outer.paired();
}

/// Lies against the wall of the well at its second station.
Shape rib() {
    return polygon({{0.318, floorHeight, 0.56}, {0.312, floorHeight, 0.63}, {0.364, 0.43, 0.63}, {0.37, 0.43, 0.56}},
                   shadow(0.7));
}

/// An arrowhead on the deck.
Shape deckFlash() {
    return polygon({{0, 0.522, 1.24}, {0, 0.53, 1.42}, {0.17, 0.49, 1.17}, {0.13, 0.494, 1.125}}, trim).paired();
}

} // namespace

Shape canoe() {
    const Shape stern = (quarter() + rib()).paired() + floorboards();
    const Shape thwarts = thwart(-0.72, 0.37) + thwart(-0.25, 0.415) + thwart(0.82, 0.35);
    return (stern + (stern + deckFlash()).turned(180) + thwarts).under(Paint(hullFactors));
}

} // namespace kestrovane::baker
