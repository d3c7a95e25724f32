#include "baker/models/paddler.h"

#include "baker/modelling/forms.h"

namespace kestrovane::baker {
namespace {

Shape lifeVest(const Outfit& outfit) {
    const Shape padding = lathe(10, {{0.2, 0},
                                     {0.255, 0.2, outfit.trousers},
                                     {0.29, 0.25, outfit.vest * 0.8},
                                     {0.295, 0.36, outfit.vest},
                                     {0.292, 0.42, cream},
                                     {0.27, 0.56, outfit.vest},
                                     {0.13, 0.67, outfit.vest * 1.1}});
    const Shape buckle = block({0.07, 0.07, 0.02}, ink).moved({0, 0.355, 0.178});
    return (padding.scaled({1, 1, 0.62}) + buckle).moved({0, 0, spine});
}

Shape arm(const Outfit& outfit) {
    const Vec elbow{0.41, 0.5, -0.04};
    const Vec hand{0.3, 0.745, 0.04};
    const auto towardsHand = [&](double part) { return glm::mix(elbow, hand, part); };
    return limb(6, {{{0.12, 0.58, spine}, 0.085},
                    {{0.27, 0.555, -0.1}, 0.095, outfit.sleeves},
                    {elbow, 0.074, outfit.sleeves}}) +
           ball(6, 4, outfit.sleeves).scaled(0.084).moved(elbow) +
           limb(6, {{elbow, 0.074}, {towardsHand(0.6), 0.072, outfit.sleeves}, {towardsHand(0.85), 0.058, cream}}) +
           ball(5, 4, outfit.hands).scaled(0.078).moved(hand);
}

Shape leg(const Outfit& outfit) {
    return limb(5, {{{0.11, 0.16, -0.06}, 0.11},
                    {{0.17, 0.3, 0.15}, 0.088, outfit.trousers},
                    {{0.16, 0.14, 0.25}, 0.07, outfit.trousers},
                    {{0.17, 0.14, 0.352}, 0, ink}});
}

} // namespace

Shape seatedBody(const Outfit& outfit) {
    return lifeVest(outfit) + (arm(outfit) + leg(outfit)).paired();
}

Shape eye() {
    const Shape glint = polygon({{0, 0.005, 0.024}, {0.018, 0.012, 0.018}, {0.004, 0.028, 0.018}}, white);
    return lathe(6, {{0.034, 0}, {0, 0.02, ink}}).tipped(90).scaled({1, 1.3, 1}) + glint;
}

} // namespace kestrovane::baker
