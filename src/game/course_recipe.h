#pragma once

#include "base/random.h"
#include "game/course.h"

// The inside of the course generator. A course is one sequence of draws, so adding, dropping or reordering a single
// draw changes every river that players know by its seed.

namespace kestrovane {

/// The character of one kind of river. Lengths are in metres.
struct RiverParams {
    float swayThreshold = 0; ///< The share of undecided tooth rows that get fixed teeth rather than a swaying one.
    float dropHeightScale = 0;
    float slope = 0;
    float bendAmplitude = 0;
    float halfWidthBase = 0;
    float segmentLengthBase = 0;
    float lengthBase = 0;
    std::size_t rapidCount = 0;
};

/// One draw, from `low` up to `low + range`.
constexpr float drawFrom(Random& random, float low, float range) {
    return random.draw() * range + low;
}

/// One draw: -1 for left or 1 for right.
constexpr float drawSide(Random& random) {
    return random.draw() < 0.5F ? -1 : 1;
}

/// Lays rows of gems and teeth down a course whose shape and falls are complete.
void layRows(Course& course, const RiverParams& params, Random& random);

} // namespace kestrovane
