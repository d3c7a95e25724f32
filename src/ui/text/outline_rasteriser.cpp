// Each pixel sends one ray to the right and one upwards, and adds up the edges that they cross. An edge that passes
// through the pixel itself counts in part, which is what smooths the outline.

#include "ui/text/glyph_bands.h"
#include "ui/text/rasteriser.h"

namespace kestrovane {
namespace {

constexpr std::array<float, 4> boldnessByWeight{-0.05F, 0.02F, 0.08F, 0.15F};

/// Where along a segment, from 0 to 1, it passes over a ray in either direction.
struct Crossings {
    float falling;
    float rising;
};

Crossings findCrossings(const SegmentAxis& across, float ray) {
    const SegmentAxis offset = across.from(ray);
    // From the font's whole numbers, so a straight edge bends by exactly 0. The offsets' rounding would pass for a
    // slight bend, and dividing by that scatters holes along the diagonals.
    const float bend = across.start - 2 * across.control + across.end;
    const float fall = offset.start - offset.control;
    if (std::abs(bend) < 1e-5F) {
        const float only = std::abs(fall) > 1e-6F ? offset.start / (2 * fall) : 0;
        return {only, only};
    }
    const float root = std::sqrt(std::max(fall * fall - bend * offset.start, 0.0F));
    return {(fall - root) / bend, (fall + root) / bend};
}

/// Which of its crossings a segment really makes.
struct Passes {
    bool falls = false;
    bool rises = false;
};

/// Judged by the side of the ray on which each point lies, so two segments never both claim the point they share.
Passes findPasses(const SegmentAxis& offset) {
    const bool startAbove = offset.start > 0;
    const bool controlAbove = offset.control > 0;
    const bool endAbove = offset.end > 0;
    return {.falls = (startAbove && !controlAbove) || (controlAbove && !endAbove),
            .rises = (!startAbove && controlAbove) || (!controlAbove && endAbove)};
}

/// How much of the pixel the ray finds inside the glyph, from 0 to 1.
float rayCoverage(const GlyphBands& bands, float along, float across, float pixelsPerUnit) {
    float winding = 0;
    for (const RaySegment& segment : bands.reachedAt(across)) {
        const SegmentAxis ahead = segment.along.from(along);
        if (ahead.greatest() * pixelsPerUnit < -0.5F) {
            break;
        }
        const auto [falls, rises] = findPasses(segment.across.from(across));
        if (!falls && !rises) {
            continue;
        }
        const auto shareBefore = [&](float t) {
            return clamp01(quadraticAt(ahead.start, ahead.control, ahead.end, clamp01(t)) * pixelsPerUnit + 0.5F);
        };
        const Crossings crossings = findCrossings(segment.across, across);
        winding += falls ? shareBefore(crossings.falling) : 0;
        winding -= rises ? shareBefore(crossings.rising) : 0;
    }
    return clamp01(std::abs(winding));
}

/// A pixel that one ray finds covered and the other empty has grazed an edge, and is left empty.
float combineRays(float rightward, float upward) {
    const bool grazed = std::min(rightward, upward) == 0 && std::max(rightward, upward) >= 0.5F;
    return grazed ? 0 : (rightward + upward) / 2;
}

/// Small text is made bolder, to stay readable.
float weighted(float coverage, float em, Weight weight) {
    if (em < 32) {
        coverage = std::pow(coverage, 1 - 0.24F * clamp01((32 - em) / 22));
    }
    const float boldness = boldnessByWeight[indexOf(weight)];
    return boldness > 0 ? coverage * (1 + 1.4F * boldness) : std::pow(coverage, 1 - 3 * boldness);
}

bool isNear(const FontGlyph& glyph, float x, float y, float margin) {
    return x >= glyph.min.x - margin && x <= glyph.max.x + margin && y >= glyph.min.y - margin &&
           y <= glyph.max.y + margin;
}

} // namespace

void rasterizeOutline(const GlyphCanvas& canvas, const FontGlyph& glyph, Weight weight) {
    const auto em = static_cast<float>(canvas.size.height);
    const float unitsPerPixel = 1 / (em / fontUnitsPerEm);
    const float pixelsPerUnit = 1 / std::max(unitsPerPixel, 1.0F);
    const float left = std::min<float>(glyph.min.x, 0);
    const GlyphBands rows(glyph, RayDirection::right);
    const GlyphBands columns(glyph, RayDirection::up);
    canvas.paint([&](Point pixel) {
        const float x = pixel.x * unitsPerPixel + left - unitsPerPixel;
        const float y = fontAscent - pixel.y * unitsPerPixel;
        if (!isNear(glyph, x, y, 1.25F * unitsPerPixel)) {
            return 0.0F;
        }
        const float rightward = rayCoverage(rows, x, y, pixelsPerUnit);
        const float upward = rayCoverage(columns, y, x, pixelsPerUnit);
        return weighted(combineRays(rightward, upward), em, weight);
    });
}

} // namespace kestrovane
