#pragma once

#include "baker/modelling/paint.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace kestrovane::baker {

/// Models are worked in double precision and rounded once, so that every compiler bakes the same bytes.
using Vec = glm::dvec3;

/// A triangle of one colour. The renderer lights whichever side is seen, so a lone facet is a leaf or a wall.
struct Facet {
    std::array<Vec, 3> corners;
    Paint paint;
};

/// Square to the facet, on the side from which its corners run anticlockwise, and as long as twice its area.
Vec areaVector(const Facet& facet);

/// Any number of facets. Shapes are values: they are joined with +, and each verb returns a changed copy.
struct Shape {
    std::vector<Facet> facets;

    Shape moved(Vec offset) const;
    Shape scaled(Vec factors) const;
    Shape scaled(double factor) const;

    /// About the y axis, from +z towards +x.
    Shape turned(double degrees) const;
    /// About the x axis, from +y towards +z.
    Shape tipped(double degrees) const;
    /// About the z axis, from +y towards +x.
    Shape leant(double degrees) const;

    /// Together with its mirror image across x = 0.
    Shape paired() const;
    /// `count` copies, evenly turned about the y axis.
    Shape repeatedAround(int count) const;

    /// Each corner is pushed up to `reach` along each axis. Corners that met still meet, and those on y = 0 stay on it.
    Shape roughened(Vec reach, unsigned seed) const;
    /// Each facet is made lighter or darker by up to the fraction `amount`.
    Shape mottled(double amount) const;
    /// Repainted so that it shows its present colours once the scene has multiplied them by `tint`.
    Shape under(Paint tint) const;
};

Shape& operator+=(Shape& shape, const Shape& more);
Shape operator+(Shape shape, const Shape& more);

struct Bounds {
    Vec low;
    Vec high;
};

Bounds boundsOf(const Shape& shape);

} // namespace kestrovane::baker
