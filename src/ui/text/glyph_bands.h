#pragma once

#include "assets/font.h"

#include <algorithm>
#include <array>

namespace kestrovane {

/// One coordinate of the three points of a segment, in font units.
struct SegmentAxis {
    float start;
    float control;
    float end;

    float least() const { return std::min({start, control, end}); }
    float greatest() const { return std::max({start, control, end}); }
    SegmentAxis from(float origin) const { return {start - origin, control - origin, end - origin}; }
};

/// A segment as a ray sees it, whichever way the ray runs.
struct RaySegment {
    SegmentAxis along;
    SegmentAxis across;
};

enum class RayDirection { right, up };

/// A glyph's outline cut into strips that lie along one direction, so that a ray tests only the segments of its strip.
class GlyphBands {
public:
    GlyphBands(const FontGlyph& glyph, RayDirection direction);

    /// The segments that a ray at `across` may meet, those that reach furthest along it first.
    std::span<const RaySegment> reachedAt(float across) const;

private:
    static constexpr std::size_t bandCount = 8;

    struct Band {
        std::array<RaySegment, maxGlyphSegments> segments;
        std::size_t count = 0;

        void insert(const RaySegment& segment);
    };

    void add(const RaySegment& segment);
    std::size_t bandAt(float across) const;

    std::array<Band, bandCount> bands_;
    float low_;
    float extent_;
};

} // namespace kestrovane
