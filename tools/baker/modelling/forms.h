#pragma once

#include "baker/modelling/shape.h"

#include <vector>

// The forms that models are made of. Their budgets are tight, so each says how many facets it costs.

namespace kestrovane::baker {

/// A closed run of points, anticlockwise when seen from outside, or from above if it goes round something.
using Outline = std::vector<Vec>;

/// A regular polygon about the y axis, with its first side facing +z.
Outline circle(int sides, double radius, double height);

/// As `circle`, with twice the points: every other one is drawn in to the fraction `notch` of the radius.
Outline star(int points, double radius, double height, double notch);

/// Fills a convex outline, which need not be flat: two facets fewer than it has points.
Shape polygon(const Outline& outline, Paint paint);

/// The wall between two outlines: a facet for each side of either. An outline of one point makes a cone.
Shape band(const Outline& lower, const Outline& upper, Paint paint);

/// The ribbon between two open lines of as many points: two facets for each stretch.
Shape strip(const std::vector<Vec>& lower, const std::vector<Vec>& upper, Paint paint);

/// An outline that swells to `heart` + `bulge` in front and `heart` - `bulge` behind: two facets for each side.
Shape cushion(const Outline& outline, Vec heart, Vec bulge, Paint paint);

/// One level of a lathed shape. The paint is that of the band which arrives at it.
struct Level {
    double radius;
    double height;
    Paint paint;
};

/// Turns a profile about the y axis: two facets a side for each band, or one where a radius is 0.
Shape lathe(int sides, const std::vector<Level>& profile);

/// A lathe whose levels are each set half a side further round, which gives the triangles of stone and foliage.
Shape facetedLathe(int sides, const std::vector<Level>& profile);

/// One joint of a limb. The paint is that of the stretch which arrives at it.
struct Joint {
    Vec at;
    double radius;
    Paint paint;
};

/// A tube that bends and tapers through its joints, at the cost of a lathe. An end is open unless its radius is 0.
Shape limb(int sides, const std::vector<Joint>& joints);

/// A faceted sphere of radius 1 about the origin: 2 x sides x (bands - 1) facets.
Shape ball(int sides, int bands, Paint paint);

/// Stands on y = 0, centred on x and z: 12 facets.
Shape block(Vec size, Paint paint);

/// A leaf, petal or blade of grass, widest at `middle` and folded along its length: 2 facets.
Shape blade(Vec root, Vec middle, Vec tip, double width, Paint paint);

/// `count` blades that spring from the origin and end `reach` out and `height` up.
Shape whorl(int count, double reach, double height, double width, Paint paint);

} // namespace kestrovane::baker
