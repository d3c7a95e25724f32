/*
 * Sorts a glyph's outline segments into bands across the direction of a ray, so that `reachedAt`
 * hands out only those that a ray at that position could meet. The constructor does all the
 * sorting, and a lookup just picks a band.
 */
#include "ui/text/glyph_bands.h"

#include "base/maths.h"

namespace kestrovane {
namespace {

using Coordinate = std::int16_t FontPoint::*;

SegmentAxis axisOf(const OutlineSegment& segment, Coordinate coordinate) {
    const auto of = [&](FontPoint point) { return static_cast<float>(point.*coordinate); };
    return {of(segment.start), of(segment.control), of(segment.end)};
}

} // namespace

GlyphBands::GlyphBands(const FontGlyph& glyph, RayDirection direction) {
    const Coordinate along = direction == RayDirection::right ? &FontPoint::x : &FontPoint::y;
    const Coordinate across = direction == RayDirection::right ? &FontPoint::y : &FontPoint::x;
    // `bandAt` needs both values, so they are set before the first `add`. The minimum of 1 keeps a
    // flat glyph from causing a division by zero.
    low_ = glyph.min.*across;
    extent_ = static_cast<float>(std::max(glyph.max.*across - glyph.min.*across, 1));
    for (const OutlineSegment& segment : segmentsOf(glyph)) {
        add({axisOf(segment, along), axisOf(segment, across)});
    }
}

std::span<const RaySegment> GlyphBands::reachedAt(float across) const {
    const Band& band = bands_[bandAt(across)];
    return {band.segments.data(), band.count};
}

void GlyphBands::add(const RaySegment& segment) {
    const float least = segment.across.least();
    const float greatest = segment.across.greatest();
    if (least == greatest) {
        return; // It runs with the rays, so none can cross it.
    }
    // A segment that spans several bands is stored in each, both end bands included.
    for (std::size_t band = bandAt(least); band <= bandAt(greatest); ++band) {
        bands_[band].insert(segment);
    }
}

std::size_t GlyphBands::bandAt(float across) const {
    // Positions outside the glyph fall into the first or last band. Clamping comes before the cast
    // because a negative float has no valid unsigned value.
    return static_cast<std::size_t>(clamp(bandCount * (across - low_) / extent_, 0, bandCount - 1));
}

// Keeps the segments in falling order of their greatest `along`: adding 200 to 300 and 100 moves
// the 100 up one place.
void GlyphBands::Band::insert(const RaySegment& segment) {
    std::size_t at = count++;
    for (; at > 0 && segments[at - 1].along.greatest() < segment.along.greatest(); --at) {
        segments[at] = segments[at - 1];
    }
    segments[at] = segment;
}

} // namespace kestrovane
