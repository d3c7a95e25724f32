#include "baker/modelling/forms.h"
#include "baker/models/models.h"

namespace kestrovane::baker {
namespace {

constexpr Paint timber = 0xb87c58;
constexpr Paint darkTimber = 0x503028;
constexpr Paint masonry = 0x98a8e0; // Grey under the cabin's warm tint.
constexpr Paint sawnWood = 0xffe8c0;

/// An upright rectangle that faces +z, with the middle of its lower edge on the origin.
Shape pane(double width, double height, Paint paint) {
    return polygon({{-width / 2, 0, 0}, {width / 2, 0, 0}, {width / 2, height, 0}, {-width / 2, height, 0}}, paint);
}

Shape litWindow() {
    const Shape quarter = pane(0.15, 0.15, 0xfff4a0);
    return pane(0.44, 0.44, darkTimber) +
           (quarter.moved({0.095, 0.05, 0.01}) + quarter.moved({0.095, 0.24, 0.01})).paired();
}

/// Courses of round logs, as a ridged box.
Shape cabinWalls() {
    std::vector<Level> profile{{1, 0}};
    for (int course = 0; course < 5; ++course) {
        profile.push_back({1.06, 0.22 * course + 0.1, timber * 0.78});
        profile.push_back({1, 0.22 * course + 0.22, timber * 1.08});
    }
    return lathe(4, profile).scaled({1.55, 1, 1.13});
}

/// Three rows of shingles on the side towards +z.
Shape roofSlope() {
    Shape slope;
    for (int row = 0; row < 3; ++row) {
        const Shape shingles = block({2.74, 0.06, 0.45}, Paint(0xdc4848) * (1 - 0.08 * row));
        slope += shingles.tipped(26).moved({0, 1.52 - 0.215 * row, 0.17 + 0.32 * row});
    }
    return slope;
}

Shape gable() {
    return polygon({{-0.82, 1.1, 0}, {0.82, 1.1, 0}, {0, 1.62, 0}}, timber * 1.15) + litWindow().moved({0, 0.68, 0.08});
}

Shape frontage() {
    const Shape door = pane(0.54, 0.92, darkTimber) + pane(0.42, 0.84, 0x38a0b8).moved({0, 0, 0.01});
    const Shape step = block({0.7, 0.2, 0.2}, masonry).moved({0, 0, 0.08});
    return door + step + litWindow().moved({0.68, 0.42, 0}).paired();
}

Shape chimney() {
    return block({0.28, 0.5, 0.28}, masonry) + lathe(4, {{0.24, 0.46}, {0.24, 0.556, masonry * 0.85}}) +
           polygon(circle(4, 0.24, 0.556), darkTimber);
}

constexpr int logSides = 12;
constexpr Paint bark = 0xd0a078;

/// `end` is -1 or 1.
Outline logRim(double end) {
    return circle(logSides, 0.245, 0.47 * end);
}

Shape sawnEnd(double end) {
    const Outline face = circle(logSides, 0.2, 0.5 * end);
    const Outline heartwood = circle(7, 0.11, 0.502 * end);
    return band(logRim(end), face, bark * 0.7) + polygon(face, sawnWood) + polygon(heartwood, sawnWood * 0.84);
}

Shape brokenBranch() {
    const Vec end{-0.23, 0.2, -0.22};
    const Shape leaf = blade({0, 0.22, 0}, {0.09, 0.25, 0}, {0.2, 0.24, 0}, 0.13, 0x78e860);
    return limb(7, {{{-0.08, 0.08, -0.1}, 0.1}, {end, 0.06, bark}, {end * 1.02, 0, sawnWood}}) +
           leaf.repeatedAround(5).scaled({0.7, 1, 0.45}).moved({0, 0, 0.03});
}

} // namespace

/// In metres. The door, towards -z, faces the river, and the bank buries half of the back wall.
Shape logCabin() {
    const Shape half = roofSlope() + gable().moved({0, 0, 1.1}).turned(90);
    return cabinWalls() + half.repeatedAround(2) + frontage().moved({0, 0, 0.86}).turned(180) +
           chimney().moved({0.75, 1.2, 0.35});
}

/// In metres.
Shape boardFence() {
    const Shape post = lathe(4, {{0.1, 0}, {0.1, 0.9, timber}, {0, 1, sawnWood}});
    const Shape board = block({2.9, 0.17, 0.06}, 0xf0b878);
    return post + post.moved({1.25, 0, 0}).paired() + board.leant(1).moved({0, 0.3, 0.1}) +
           board.leant(-1).moved({0, 0.62, 0.1});
}

/// Lies along z. It swells to a squarish burl where the scene sets a plate through a drifting log.
Shape fallenLog() {
    const Outline waist = circle(logSides, 0.235, -0.1);
    Outline burl = circle(logSides, 0.26, 0.32);
    for (std::size_t corner = 2; corner < burl.size(); corner += 3) {
        burl[corner] *= Vec(1.22, 1, 1.22);
    }
    const Shape trunk = band(logRim(-1), waist, bark) + band(waist, burl, bark) + band(burl, logRim(1), bark);
    return (trunk.mottled(0.13) + sawnEnd(-1) + sawnEnd(1)).tipped(90).scaled({1.2, 1, 1}) + brokenBranch();
}

/// The water stands at 0.26, and a gate's post rises through its middle.
Shape gateBuoy() {
    constexpr Paint red = 0xff5040;
    return lathe(10, {{0.36, 0},
                      {0.5, 0.28, 0x304860},
                      {0.5, 0.38, red},
                      {0.42, 0.46, red},
                      {0.29, 0.47, white},
                      {0.24, 0.63, white},
                      {0.19, 0.78, red},
                      {0.13, 0.92, white}}) +
           polygon(circle(10, 0.13, 0.92), white);
}

} // namespace kestrovane::baker
