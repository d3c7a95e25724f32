/*
 * Moves, joins and repaints shapes. The verbs that move corners copy the shape and pass each
 * corner through one function, so facets keep their order and number, while joining, pairing and
 * repeating append facets. Rotation and scaling work about the origin and noise depends on the
 * present coordinates, so the order of calls changes the result.
 */
#include "baker/modelling/shape.h"

#include "base/random.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace kestrovane::baker {
namespace {

template <typename Move>
Shape withCorners(Shape shape, Move move) {
    for (Facet& facet : shape.facets) {
        for (Vec& corner : facet.corners) {
            corner = move(corner);
        }
    }
    return shape;
}

Shape rotated(const Shape& shape, Vec axis, double degrees) {
    const glm::dquat rotation = glm::angleAxis(glm::radians(degrees), axis);
    return withCorners(shape, [&](Vec corner) { return rotation * corner; });
}

/// Three numbers in [-1, 1) that depend on the place and the seed alone, never on what was modelled before.
Vec noiseAt(Vec place, unsigned seed) {
    std::uint32_t state = seed;
    for (const double coordinate : {place.x, place.y, place.z}) {
        // Rounded to steps of 1/4096, so corners that differ only in their last bits usually share
        // their noise: 0.5 and 0.50001 both become 2048.
        state = nextRandomState(state + static_cast<std::uint32_t>(std::lround(coordinate * 4096)));
        state ^= state >> 15;
    }
    Random random(state);
    // Braces draw from left to right, whereas the arguments of a call may be evaluated in any
    // order, which could differ between compilers.
    const std::array draws{random.draw(), random.draw(), random.draw()};
    return 2.0 * Vec(draws[0], draws[1], draws[2]) - 1.0;
}

} // namespace

Vec areaVector(const Facet& facet) {
    const auto& [a, b, c] = facet.corners;
    return glm::cross(b - a, c - a);
}

Shape Shape::moved(Vec offset) const {
    return withCorners(*this, [&](Vec corner) { return corner + offset; });
}

Shape Shape::scaled(Vec factors) const {
    Shape shape = withCorners(*this, [&](Vec corner) { return corner * factors; });
    // An odd number of negative factors mirrors the shape and reverses its corners, so two are
    // swapped back. Factors of {-1, -1, 1} have a product of 1: that is a half turn and needs no
    // swap.
    const bool insideOut = factors.x * factors.y * factors.z < 0;
    if (insideOut) {
        for (Facet& facet : shape.facets) {
            std::swap(facet.corners[1], facet.corners[2]);
        }
    }
    return shape;
}

Shape Shape::scaled(double factor) const {
    return scaled(Vec(factor));
}

Shape Shape::turned(double degrees) const {
    return rotated(*this, {0, 1, 0}, degrees);
}

Shape Shape::tipped(double degrees) const {
    return rotated(*this, {1, 0, 0}, degrees);
}

Shape Shape::leant(double degrees) const {
    return rotated(*this, {0, 0, -1}, degrees);
}

Shape Shape::paired() const {
    return *this + scaled({-1, 1, 1});
}

Shape Shape::repeatedAround(int count) const {
    Shape copies;
    for (int i = 0; i < count; ++i) {
        copies += turned(360.0 * i / count);
    }
    return copies;
}

Shape Shape::roughened(Vec reach, unsigned seed) const {
    return withCorners(*this, [&](Vec corner) {
        // Compared exactly, so the base must still be at y = 0 when this is called; one already
        // moved to 0.1 is roughened like the rest.
        const Vec freedom{1, corner.y == 0 ? 0 : 1, 1};
        return corner + freedom * reach * noiseAt(corner, seed);
    });
}

Shape Shape::mottled(double amount) const {
    Shape shape = *this;
    for (auto& [corners, paint] : shape.facets) {
        // An `amount` of 0.1 gives factors from 0.9 up to 1.1. The place decides which, so moving
        // a shape first changes its pattern.
        paint = paint * (1 + amount * noiseAt(corners[0] + corners[1] + corners[2], 0).x);
    }
    return shape;
}

Shape Shape::under(Paint tint) const {
    Shape shape = *this;
    for (Facet& facet : shape.facets) {
        // A colour of 0.6 under a tint of 0.8 becomes 0.75. No channel of the tint may be 0.
        facet.paint = facet.paint / tint;
    }
    return shape;
}

// `more` must not be `shape` itself, since a vector cannot insert a range of its own elements.
Shape& operator+=(Shape& shape, const Shape& more) {
    shape.facets.insert(shape.facets.end(), more.facets.begin(), more.facets.end());
    return shape;
}

Shape operator+(Shape shape, const Shape& more) {
    shape += more;
    return shape;
}

Bounds boundsOf(const Shape& shape) {
    constexpr double far = std::numeric_limits<double>::infinity();
    // The first corner replaces both ends. An empty shape keeps `low` above `high`.
    Bounds bounds{.low = Vec(far), .high = Vec(-far)};
    for (const Facet& facet : shape.facets) {
        for (const Vec& corner : facet.corners) {
            bounds = {.low = glm::min(bounds.low, corner), .high = glm::max(bounds.high, corner)};
        }
    }
    return bounds;
}

} // namespace kestrovane::baker
