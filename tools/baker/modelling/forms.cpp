/*
 * Builds shapes out of outlines, profiles and joints. `polygon` fans out one outline and `band`
 * joins two closed ones; lathes, limbs, balls and cushions are chains of bands. All of these end
 * in `triangle`, which drops facets without area. The order of an outline's points carries through
 * to the facets and decides which way they face.
 */
#include "baker/modelling/forms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrovane::baker {
namespace {

constexpr double halfTurn = std::numbers::pi;

/// Nothing when the corners lie on one line, so a band that closes to a point wastes no facets.
Shape triangle(Vec a, Vec b, Vec c, Paint paint) {
    const Facet facet{{a, b, c}, paint};
    return glm::length(areaVector(facet)) > 1e-9 ? Shape{{facet}} : Shape{};
}

/// `twist` is in sides.
Outline twistedCircle(int sides, const Level& level, double twist) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half puts points 0 and 1 on either side of +z: four sides start at -45 and 45
        // degrees.
        const double angle = 2 * halfTurn * (i + twist - 0.5) / sides;
        outline.emplace_back(level.radius * std::sin(angle), level.height, level.radius * std::cos(angle));
    }
    return outline;
}

Shape twistedLathe(int sides, const std::vector<Level>& profile, double twistPerLevel) {
    Shape shape;
    double twist = 0;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        shape += band(twistedCircle(sides, profile[i - 1], twist),
                      twistedCircle(sides, profile[i], twist + twistPerLevel), profile[i].paint);
        twist += twistPerLevel;
    }
    return shape;
}

// Runs from the joint before to the joint after, or from the joint itself at either end. The two
// must lie apart, as a zero vector cannot be normalised, so a limb needs at least two joints.
Vec directionAt(const std::vector<Joint>& joints, std::size_t i) {
    const Vec before = joints[i == 0 ? 0 : i - 1].at;
    const Vec after = joints[std::min(i + 1, joints.size() - 1)].at;
    return glm::normalize(after - before);
}

} // namespace

Outline circle(int sides, double radius, double height) {
    return twistedCircle(sides, {radius, height}, 0);
}

Outline star(int points, double radius, double height, double notch) {
    Outline outline = circle(2 * points, radius, height);
    for (std::size_t i = 0; i < outline.size(); i += 2) {
        outline[i] *= Vec(notch, 1, notch);
    }
    return outline;
}

Shape polygon(const Outline& outline, Paint paint) {
    Shape shape;
    // Fans out from the first point, which decides where an outline that is not flat gets its
    // folds. Fewer than three points give an empty shape.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        shape += triangle(outline[0], outline[i - 1], outline[i], paint);
    }
    return shape;
}

Shape band(const Outline& lower, const Outline& upper, Paint paint) {
    const auto at = [](const Outline& outline, std::size_t i) { return outline[i % outline.size()]; };
    Shape shape;
    for (std::size_t below = 0, above = 0; below < lower.size() || above < upper.size();) {
        // Advances along the outline whose next side has its middle earlier in the round, compared
        // in whole numbers to avoid rounding. With 4 points below and 1 above, 1 <= 4 and 3 <= 4
        // move the lower line, 5 <= 4 fails and moves the upper, and the last two lower sides
        // follow. The upper step has two equal corners and is dropped, which leaves 4 facets. A
        // line that is used up never lags, so each is walked exactly once.
        const bool lowerLags = (2 * below + 1) * upper.size() <= (2 * above + 1) * lower.size();
        const Vec next = lowerLags ? at(lower, below + 1) : at(upper, above + 1);
        shape += triangle(at(lower, below), next, at(upper, above), paint);
        ++(lowerLags ? below : above);
    }
    return shape;
}

Shape strip(const std::vector<Vec>& lower, const std::vector<Vec>& upper, Paint paint) {
    Shape shape;
    for (std::size_t i = 1; i < lower.size(); ++i) {
        shape += polygon({lower[i - 1], lower[i], upper[i], upper[i - 1]}, paint);
    }
    return shape;
}

Shape cushion(const Outline& outline, Vec heart, Vec bulge, Paint paint) {
    // The second cone has its point below and the outline above, which reverses its corners so
    // that it faces the other way.
    return band(outline, {heart + bulge}, paint) + band({heart - bulge}, outline, paint);
}

Shape lathe(int sides, const std::vector<Level>& profile) {
    return twistedLathe(sides, profile, 0);
}

Shape facetedLathe(int sides, const std::vector<Level>& profile) {
    return twistedLathe(sides, profile, 0.5);
}

// `across` starts on the x axis unless the limb sets out within about 26 degrees of it, where too
// little would be left once the part along the limb is taken away; it then starts on y.
Shape limb(int sides, const std::vector<Joint>& joints) {
    Shape shape;
    Outline previous;
    // Carried from joint to joint, so that the tube does not twist as it bends.
    Vec across = std::abs(directionAt(joints, 0).x) < 0.9 ? Vec(1, 0, 0) : Vec(0, 1, 0);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const Vec along = directionAt(joints, i);
        across = glm::normalize(across - along * glm::dot(across, along));
        Outline outline = circle(sides, joints[i].radius, 0);
        for (Vec& point : outline) {
            point = joints[i].at + point.x * across + point.z * glm::cross(across, along);
        }
        if (i > 0) {
            shape += band(previous, outline, joints[i].paint);
        }
        previous = outline;
    }
    return shape;
}

Shape ball(int sides, int bands, Paint paint) {
    std::vector<Level> profile;
    for (int i = 0; i <= bands; ++i) {
        const double angle = halfTurn * i / bands;
        // At the top, sin(pi) comes out near 1e-16 and not 0, but `triangle` still drops those
        // slivers.
        profile.push_back({std::sin(angle), -std::cos(angle), paint});
    }
    return facetedLathe(sides, profile);
}

Shape block(Vec size, Paint paint) {
    const Shape wall = polygon({{-0.5, 1, -0.5}, {0.5, 0, -0.5}, {-0.5, 0, -0.5}}, paint) +
                       polygon({{-0.5, 1, -0.5}, {0.5, 1, -0.5}, {0.5, 0, -0.5}}, paint);
    const Shape lid = polygon({{-0.5, 1, 0.5}, {0.5, 1, 0.5}, {0.5, 1, -0.5}, {-0.5, 1, -0.5}}, paint);
    // The walls are repeated while the block is a unit cube, as turned walls would not meet in an
    // oblong one. Scaling y by -1 turns the lid over and puts it at y = -1, hence the move up by
    // 1.
    return (wall.repeatedAround(4) + lid + lid.scaled({1, -1, 1}).moved({0, 1, 0})).scaled(size);
}

Shape blade(Vec root, Vec middle, Vec tip, double width, Paint paint) {
    // Level and square to the blade's run. A tip straight above the root would give a zero vector,
    // so a blade must lean.
    const Vec side = glm::normalize(glm::cross(Vec(0, 1, 0), tip - root)) * (width / 2);
    return triangle(root, tip, middle + side, paint) + triangle(root, middle - side, tip, paint);
}

Shape whorl(int count, double reach, double height, double width, Paint paint) {
    // The middle is at 0.4 of the height where the straight fold is at 0.65, so with a positive
    // height the edges hang below the fold.
    return blade({0, 0, 0}, {0, 0.4 * height, 0.65 * reach}, {0, height, reach}, width, paint).repeatedAround(count);
}

} // namespace kestrovane::baker
