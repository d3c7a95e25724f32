/*
 * Builds the river surface row by row and shades it. emitWaterFacets takes a cross-section at each
 * end of a row and splits every cell between them into two triangles, and facet gives each
 * triangle one flat colour, sampled at its centroid. Time moves only the waves and the ripples,
 * not the layout of the corners.
 */
#include "scene/river.h"
#include "scene/shapes.h"
#include "scene/variation.h"

namespace kestrovane {
namespace {

void facet(Stage& stage, const RiverRow& row, glm::vec3 first, glm::vec3 second, glm::vec3 third) {
    const glm::vec3 centroid = (first + second + third) / 3.0F;
    emitTriangle(stage, first, second, third, waterFacetColor(stage.look, row, centroid.x, centroid.z, stage.time));
}

} // namespace

FacetCorners riverCrossSection(const Course& course, const RiverStation& station, float timeSeconds) {
    const auto& [distance, river] = station;
    const float reach = river.halfWidth + 0.16F;
    const float level = -0.024F;
    // The two sines below add up to 2 at most. At rapids 1 a crest stands 0.064 over `level`, or
    // 0.04 over the station's water, just under the 0.042 at which the wake's foam floats.
    const float waveHeight = 0.016F * river.rapids + 0.016F;
    const float shortWave = 1.53F * distance - 3.7F * timeSeconds;
    const float longWave = 0.88F * distance - 2.81F * timeSeconds;
    // Seeded by distance and not by time, so corners don't jump between frames, and rows that meet
    // at one station get the same corners and leave no crack.
    Random random = drawsFor(distance, course.seed, 0x1de3e9eb);

    FacetCorners points;
    points.front() = station.point(river.centre - reach, level);
    points.back() = station.point(river.centre + reach, level);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        // Corner 4 is mid-river and a step is a quarter of `reach`. For draws from 0 to 1
        // neighbours stay at least 0.36 of a step apart, so they can't change places.
        const float across = static_cast<float>(i) - 4 + (0.64F * random.draw() - 0.32F);
        // The lip of a fall stays straight.
        const float upstream = river.nearDrop ? 0 : 0.88F * random.draw() - 0.44F;
        const float x = river.centre + across * 0.25F * reach;
        const float wave = waveHeight * (std::sin(shortWave + x) + std::sin(longWave - 1.65F * x));
        points[i] = station.point(x, level + wave) + upstream * glm::vec3{0, course.slope, 1};
    }
    return points;
}

Rgb waterFacetColor(const RiverLook& look, const RiverRow& row, float x, float z, float timeSeconds) {
    const CourseSample& river = row.middle.river;
    const float offCentre = x - river.centre;
    // Nothing out to 57% of the half width, full at 97%.
    const float nearBank = clamp01((std::abs(offCentre) / river.halfWidth - 0.57F) * 2.5F);
    const float onFastLine = clamp01(1.4F - std::abs(x - river.lineX) / 2.75F);
    const float ripple = 0.25F * std::sin(0.87F * offCentre + 1.78F * timeSeconds + 0.93F * z) +
                         0.25F * std::cos(-0.81F * offCentre + 2.39F * timeSeconds + 1.33F * z) + 0.5F;

    Rgb colour = blendColours(look.deepWater, look.water, 0.38F + 0.34F * ripple);
    colour = blendColours(colour, look.lightWater, (0.04F + 0.065F * river.rapids) * ripple * ripple);
    colour = blendColours(colour, 0x3ae4ed, (0.46F + 0.23F * ripple) * onFastLine * river.rapids);
    colour = blendColours(colour, look.shallowWater, 0.73F * nearBank);
    return blendColours(row.colour, colour, row.facets);
}

void emitWaterFacets(Stage& stage, const RiverRow& row) {
    const FacetCorners start = riverCrossSection(stage.course, row.start, stage.time);
    const FacetCorners end = riverCrossSection(stage.course, row.end, stage.time);
    const bool evenRow = row.even();
    for (std::size_t cell = 0; cell + 1 < start.size(); ++cell) {
        // The diagonals alternate like the squares of a chessboard, or the water would look combed.
        const bool fromLeft = (cell % 2 == 0) != evenRow;
        // Both triangles share the diagonal from start[from] to end[to]. Cell 0 runs from corner 0
        // to 1 in an odd row and from 1 to 0 in an even one, which also reverses the winding.
        const std::size_t from = fromLeft ? cell : cell + 1;
        const std::size_t to = fromLeft ? cell + 1 : cell;
        facet(stage, row, start[from], end[to], end[from]);
        facet(stage, row, end[to], start[from], start[to]);
    }
}

} // namespace kestrovane
