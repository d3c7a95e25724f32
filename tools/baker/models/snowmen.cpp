#include "baker/modelling/forms.h"
#include "baker/models/models.h"

namespace kestrovane::baker {
namespace {

constexpr Paint snow = 0xf8fcff;
constexpr Paint coal = 0x20242e;

/// Fits a six-sided head of radius 1 about the origin.
Shape snowmanFace() {
    const Shape carrot = limb(3, {{{0, 0, 0.8}, 0.24}, {{0, 0, 1.75}, 0, 0xff7a18}});
    const Shape eye = polygon({{0.12, 0.22, 0.85}, {0.44, 0.22, 0.85}, {0.28, 0.52, 0.76}}, coal);
    return carrot + eye.paired();
}

} // namespace

Shape tallSnowman() {
    const Shape body =
        lathe(6, {{0.28, 0}, {0.28, 0.27, snow}, {0.12, 0.5, snow}, {0.2, 0.64, snow}, {0.12, 0.8, snow}});
    const Shape scarf = lathe(6, {{0.2, 0.46}, {0, 0.66, 0xe83038}});
    const Shape topHat = polygon(circle(6, 0.22, 0.8), coal) + lathe(4, {{0.13, 0.8}, {0.15, 1, coal}}) +
                         polygon(circle(4, 0.15, 1), coal);
    return body + scarf + topHat + snowmanFace().scaled(0.2).moved({0, 0.64, 0});
}

Shape stoutSnowman() {
    const Shape body =
        lathe(6, {{0.44, 0}, {0.41, 0.26, snow}, {0.17, 0.48, snow}, {0.26, 0.62, snow}, {0.19, 0.8, snow}});
    const Shape scarf = lathe(6, {{0.27, 0.45}, {0, 0.66, 0x20b878}});
    const Shape cap =
        lathe(6, {{0.22, 0.78}, {0, 0.97, 0x2878e8}}) + ball(4, 2, 0xffd038).scaled(0.06).moved({0, 0.96, 0});
    return body + scarf + cap + snowmanFace().scaled(0.26).moved({0, 0.62, 0});
}

} // namespace kestrovane::baker
