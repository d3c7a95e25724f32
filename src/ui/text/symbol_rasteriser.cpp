/*
 * Paints a symbol by distance: each pixel finds the nearest stroke and is covered according to how
 * far that lies from its centre line. Pixels are first scaled to fractions of the cell, so
 * strokes, half widths and the soft edge all share that unit.
 */
#include "ui/text/rasteriser.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace kestrovane {
namespace {

constexpr std::array<float, 4> halfWidthByWeight{0.062F, 0.07F, 0.078F, 0.088F};
constexpr int chordsPerCurve = 8;
constexpr float farAway = 1e6F;

float distanceToLine(Point point, Point from, Point to) {
    const glm::vec2 line(to.x - from.x, to.y - from.y);
    const glm::vec2 offset(point.x - from.x, point.y - from.y);
    const float lengthSquared = glm::dot(line, line);
    // Clamping to the two ends is what rounds them off. A line of almost no length counts as its
    // first point, which avoids dividing by 0.
    const float along = lengthSquared > 1e-8F ? clamp01(glm::dot(offset, line) / lengthSquared) : 0;
    return glm::length(offset - line * along);
}

Point chordEnd(const SymbolStroke& curve, int chord) {
    const float t = static_cast<float>(chord) / chordsPerCurve;
    return {quadraticAt(curve.from.x, curve.control.x, curve.to.x, t),
            quadraticAt(curve.from.y, curve.control.y, curve.to.y, t)};
}

// A curve is measured as eight straight chords; chord 3 runs from t = 0.375 to 0.5. Neighbours
// share an end, so no gap opens between them.
float distanceToStroke(Point point, const SymbolStroke& stroke) {
    if (!stroke.curved) {
        return distanceToLine(point, stroke.from, stroke.to);
    }
    float nearest = farAway;
    for (int chord = 0; chord < chordsPerCurve; ++chord) {
        nearest = std::min(nearest, distanceToLine(point, chordEnd(stroke, chord), chordEnd(stroke, chord + 1)));
    }
    return nearest;
}

} // namespace

void rasterizeSymbol(const GlyphCanvas& canvas, const SymbolGlyph& symbol, Weight weight) {
    const auto width = static_cast<float>(canvas.size.width);
    const auto height = static_cast<float>(canvas.size.height);
    const float softEdge = 1.25F / std::max(width, height);
    canvas.paint([&](Point pixel) {
        float nearest = farAway;
        for (const SymbolStroke& stroke : symbol.drawn()) {
            nearest = std::min(nearest, distanceToStroke({pixel.x / width, pixel.y / height}, stroke));
        }
        // Full up to the half width, then fading to 0 over `softEdge`. In a cell of 64 by 64 that
        // edge is about 0.0195, so at distance 0.08 a half width of 0.07 gives about 0.49. `paint`
        // clamps the rest, including the hugely negative value of a symbol without strokes.
        return 1 - (nearest - halfWidthByWeight[indexOf(weight)]) / softEdge;
    });
}

} // namespace kestrovane
