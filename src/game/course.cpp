/*
 * Answers what the river is like at a given distance. The cross-section is eased between
 * neighbouring profile points, while water height and rapids come from walking the lists of falls
 * and zones, which must be in order of distance because the walks stop early.
 */
#include "game/course.h"

#include "base/maths.h"
#include "game/race_maths.h"

namespace kestrovane {
namespace {

/// 0 at the lip of a fall, 1 at its foot, and more beyond.
float fallProgress(const Drop& fall, float distance) {
    return (distance - fall.distance) / fallLength;
}

bool isOnFall(const Course& course, float distance) {
    return std::ranges::any_of(course.falls(), [distance](const Drop& fall) {
        return fall.distance <= distance && fallProgress(fall, distance) < 1;
    });
}

} // namespace

CrossSection crossSectionAt(const Course& course, float distance) {
    // The 36 points bound 35 segments, so staying below 35 keeps `segment + 1` inside the array.
    // With 25 m segments, distance 60 gives 2.4: segment 2, 0.4 along.
    const float segments = clamp(distance / course.segmentLength, 0, 34.999F);
    const int segment = static_cast<int>(segments);
    const float along = segments - static_cast<float>(segment);
    const ProfilePoint& from = course.profile[segment];
    const ProfilePoint& to = course.profile[segment + 1];

    // `bendSlope` below is the derivative of this easing: halfway between centres 5 m apart on a
    // 25 m segment it is 0.3.
    const float eased = smoothstep(along);
    const float centre = blend(from.centre, to.centre, eased);
    return {
        .centre = centre,
        .halfWidth = blend(from.halfWidth, to.halfWidth, eased),
        .bendSlope = (1 - along) * ((to.centre - from.centre) * 6 * along) / course.segmentLength,
        .lineX = blend(from.channel, to.channel, eased) + centre,
    };
}

float waterHeightAt(const Course& course, float distance) {
    float height = -distance * course.slope;
    for (const Drop& fall : course.falls()) {
        if (fall.distance > distance) {
            break;
        }
        // Halfway down a 4 m fall this takes off 2 m, and past its foot the full 4.
        height -= std::min(fallProgress(fall, distance), 1.0F) * fall.height;
    }
    return height;
}

float rapidsAt(const Course& course, float distance) {
    constexpr float rampLength = 4;
    float rapids = 0;
    for (const RapidZone& zone : course.rapids()) {
        if (zone.start > distance) {
            break;
        }
        if (const float end = zone.start + zone.length; distance < end) {
            // Strength ramps over 4 m at both ends, so 2 m inside a zone it is 0.5. Where zones
            // overlap, the stronger counts, not the sum.
            raiseTo(rapids, smoothstep(std::min(end - distance, distance - zone.start) / rampLength));
        }
    }
    return rapids;
}

CourseSample sampleCourse(const Course& course, float distance) {
    const CrossSection section = crossSectionAt(course, distance);
    return {
        .centre = section.centre,
        .halfWidth = section.halfWidth,
        .bendSlope = section.bendSlope,
        .waterHeight = waterHeightAt(course, distance),
        .lineX = section.lineX,
        .rapids = rapidsAt(course, distance),
        .nearDrop = isOnFall(course, distance),
    };
}

} // namespace kestrovane
