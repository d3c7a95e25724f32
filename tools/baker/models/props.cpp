#include "baker/modelling/forms.h"
#include "baker/models/models.h"

namespace kestrovane::baker {
namespace {

constexpr Paint timber = 0xb87c58;
constexpr Paint sawnWood = 0xffe8c0;

/// An upright rectangle that faces +z, with the middle of its lower edge on the origin.
Shape pane(double width, double height, Paint paint) {
    return polygon({{-width / 2, 0, 0}, {width / 2, 0, 0}, {width / 2, height, 0}, {-width / 2, height, 0}}, paint);
}

Shape litWindow() {
    const Shape quarter = pane(0.15, 0.15, 0xfff4a0);
    return pane(0.44, 0.44, 0x503028) +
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

constexpr Paint snow = 0xf8fcff;
constexpr Paint coal = 0x20242e;

/// Fits a six-sided head of radius 1 about the origin.
Shape snowmanFace() {
    const Shape carrot = limb(3, {{{0, 0, 0.8}, 0.24}, {{0, 0, 1.75}, 0, 0xff7a18}});
    const Shape eye = polygon({{0.12, 0.22, 0.85}, {0.44, 0.22, 0.85}, {0.28, 0.52, 0.76}}, coal);
    return carrot + eye.paired();
}

} // namespace

/// In metres. The door, towards -z, faces the river, and the bank buries half of the back wall.
Shape logCabin() {
    const Shape gable =
        polygon({{-0.82, 1.1, 0}, {0.82, 1.1, 0}, {0, 1.62, 0}}, timber * 1.15) + litWindow().moved({0, 0.68, 0.08});
    const Shape half = roofSlope() + gable.moved({0, 0, 1.1}).turned(90);
    const Shape front = pane(0.54, 0.92, 0x503028) + pane(0.42, 0.84, 0x38a0b8).moved({0, 0, 0.01}) +
                        litWindow().moved({0.68, 0.42, 0}).paired();
    const Shape chimney = block({0.28, 0.55, 0.28}, 0x98a8e0).moved({0.75, 1.2, 0.35});
    return cabinWalls() + half.repeatedAround(2) + front.moved({0, 0, 0.86}).turned(180) + chimney;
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
    constexpr Paint bark = 0xd0a078;
    const auto round = [](double radius, double along) { return circle(12, radius, along); };
    const auto sawnEnd = [&](double along) {
        return band(round(0.245, 0.94 * along), round(0.2, along), bark * 0.7) + polygon(round(0.2, along), sawnWood) +
               polygon(circle(7, 0.11, 1.004 * along), sawnWood * 0.84);
    };
    Outline burl = round(0.26, 0.32);
    for (std::size_t corner = 2; corner < burl.size(); corner += 3) {
        burl[corner] *= Vec(1.22, 1, 1.22);
    }
    const Shape trunk = band(round(0.245, -0.47), round(0.235, -0.1), bark) + band(round(0.235, -0.1), burl, bark) +
                        band(burl, round(0.245, 0.47), bark);
    const Shape stub = limb(
        5, {{{-0.08, 0.08, -0.1}, 0.1}, {{-0.23, 0.2, -0.22}, 0.06, bark}, {{-0.235, 0.205, -0.224}, 0, sawnWood}});
    const Shape sprig = blade({0, 0.22, 0.05}, {0.09, 0.25, 0}, {0.2, 0.25, -0.08}, 0.12, 0x78e860);
    return (trunk.mottled(0.13) + sawnEnd(-0.5) + sawnEnd(0.5)).tipped(90).scaled({1.2, 1, 1}) + stub + sprig +
           sprig.turned(70);
}

Shape tallSnowman() {
    const Shape body =
        lathe(6, {{0.22, 0}, {0.29, 0.27, snow}, {0.12, 0.5, snow}, {0.2, 0.64, snow}, {0.12, 0.8, snow}});
    const Shape scarf = lathe(6, {{0.2, 0.46}, {0, 0.66, 0xe83038}});
    const Shape topHat = polygon(circle(6, 0.22, 0.79), coal) + lathe(4, {{0.13, 0.79}, {0.15, 1, coal}}) +
                         polygon(circle(4, 0.15, 1), coal);
    return body + scarf + topHat + snowmanFace().scaled(0.2).moved({0, 0.64, 0});
}

Shape stoutSnowman() {
    const Shape body =
        lathe(6, {{0.38, 0}, {0.42, 0.26, snow}, {0.17, 0.48, snow}, {0.26, 0.62, snow}, {0.19, 0.8, snow}});
    const Shape scarf = lathe(6, {{0.27, 0.45}, {0, 0.66, 0x20b878}});
    const Shape cap =
        lathe(6, {{0.22, 0.78}, {0, 0.97, 0x2878e8}}) + ball(4, 2, 0xffd038).scaled(0.06).moved({0, 0.96, 0});
    return body + scarf + cap + snowmanFace().scaled(0.26).moved({0, 0.62, 0});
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
