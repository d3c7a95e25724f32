/*
 * Builds a new race from a river and a seed. One random stream runs through length, profile,
 * rapids with falls, and rows in turn, and later stages use what earlier ones set, such as the
 * course length. Adding, removing or reordering a draw or a skip therefore changes what follows it
 * for every seed. The boats are lined up last, without drawing.
 */
#include "game/course_generator.h"

#include "base/maths.h"
#include "game/course_recipe.h"

#include <cmath>

namespace kestrovane {
namespace {

// clang-format off
constexpr RiverParams riverParams[riverCount] = {
    // sway  drop  slope   bend  half width  segment  length  rapids
    {0.54F,  5.8F, 0.016F, 10,   8.4F,       27,      550,    7}, // alpine
    {0.25F,  3.6F, 0.003F, 12,   9.4F,       31,      510,    5}, // swamp
    {0.68F,  8.1F, 0.025F, 9.5F, 7.4F,       23,      590,    9}, // canyon
};
// clang-format on

void measureOut(Course& course, const RiverParams& params, Random& random) {
    random.skip(4);
    course.length = std::round(drawFrom(random, -25, 50) + params.lengthBase);
    course.segmentLength = drawFrom(random, -1.6F, 3.2F) + params.segmentLengthBase;
    course.slope = params.slope;
    // Needs the final length: a course of 551 m has its gates at 138, 276 and 413.
    course.splitDistance = {std::round(course.length * 0.25F), std::round(course.length * 0.5F),
                            std::round(course.length * 0.75F)};
}

/// How far the centre line moves over one segment. A bend that would stray too far turns back instead.
float drawBend(Random& random, float centre, float signedAmplitude) {
    const float side = drawSide(random);
    const float bend = drawFrom(random, 0.45F, 0.55F) * (side * signedAmplitude);
    // With amplitude 10 the limit is 17.5. From centre 12, a bend of 8 would reach 20, so -8 is
    // returned and the centre moves to 4.
    return 1.75F * std::abs(signedAmplitude) < std::abs(centre + bend) ? -bend : bend;
}

ProfilePoint withChannel(Random& random, float centre, float halfWidth) {
    // The offset scales with the half width, so the fast line keeps in proportion to narrow and
    // wide stretches.
    return {centre, halfWidth, drawFrom(random, -0.53F, 1.06F) * halfWidth};
}

void shapeProfile(Course& course, const RiverParams& params, Random& random) {
    const float amplitude = drawSide(random) * params.bendAmplitude; // Half of all rivers are mirrored.
    random.skip(2);

    // The first segment is wide and nearly straight, to give four boats room to start.
    const float startHalfWidth = std::max(params.halfWidthBase, 8.0F);
    course.profile[0] = withChannel(random, 0, startHalfWidth);
    float centre = 0.31F * drawBend(random, 0, amplitude);
    course.profile[1] = withChannel(random, centre, startHalfWidth);

    for (ProfilePoint& point : std::span(course.profile).subspan(2)) {
        centre += drawBend(random, centre, amplitude);
        const float halfWidth = drawFrom(random, -1.2F, 2.6F) + params.halfWidthBase;
        point = withChannel(random, centre, halfWidth);
    }
}

/// Every second zone of rapids ends in a fall.
void layRapidsAndFalls(Course& course, const RiverParams& params, Random& random) {
    // A 582 m course with 9 zones gets one every 60 m.
    const float spacing = (course.length - 42) / static_cast<float>(params.rapidCount);
    for (std::size_t zone = 0; zone < params.rapidCount; ++zone) {
        const float start = std::round(drawFrom(random, -3, 11) + (static_cast<float>(zone) * spacing + 26));
        const float length = std::round(drawFrom(random, 0.39F, 0.24000001F) * spacing);
        course.rapidZones[course.rapidCount++] = {start, length};
        if (zone % 2 == 1) {
            const float height = drawFrom(random, 0.78F, 0.38F) * params.dropHeightScale;
            // The fall's foot lies at the end of its zone: a zone from 90 to 120 has its lip at
            // 118. `drops` holds five, enough for up to 11 zones, so a larger `rapidCount` needs a
            // larger array.
            course.drops[course.dropCount++] = {start + length - fallLength, height};
        }
    }
}

void lineUp(Boats& boats) {
    for (std::size_t lane = 0; lane < boatCount; ++lane) {
        // Gives -4.65, -1.55, 1.55 and 4.65, which fits the starting half width of at least 8.
        boats[lane].lateral = (static_cast<float>(lane) - 1.5F) * 3.1F;
    }
}

} // namespace

void generateCourse(RaceBlock& race, RiverKind river, std::uint32_t seed, std::size_t humans) {
    // Also zeroes the list counts, which `layRapidsAndFalls` appends to.
    race = {};
    race.humanCount = std::min(humans, boatCount);
    race.course.riverKind = river;
    race.course.seed = seed;

    const RiverParams& params = riverParams[indexOf(river)];
    // Mixing in the river gives the same seed a different stream on each river.
    Random random(seed ^ (static_cast<std::uint32_t>(river) * 74537867U));
    measureOut(race.course, params, random);
    shapeProfile(race.course, params, random);
    layRapidsAndFalls(race.course, params, random);
    layRows(race.course, params, random);
    lineUp(race.boats);
}

} // namespace kestrovane
