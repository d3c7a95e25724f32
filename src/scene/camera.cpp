/*
 * Works out the camera that follows a boat and writes it into the scene block, then measures
 * points against that block. `followBoat` has `observe` gather the facts about boat and river,
 * lets the camera mode turn them into an eye, a target and a field of view, and hands these to
 * `setCamera`. `depthInView` and `projectOntoCanvas` read the block back, so a camera must have
 * been set before them. Sky, fog, sun and time in the block are left alone.
 */
#include "scene/camera.h"

#include "scene/bobbing.h"
#include "scene/vectors.h"

namespace kestrovane {
namespace {

struct Shot {
    glm::vec3 eye;
    glm::vec3 target;
    // The vertical angle, from the bottom of the view to its top.
    float fovDegrees;
};

/// What every camera wants to know about the boat it follows.
struct Subject {
    // Course and boat are borrowed, so a subject must not outlive them.
    const Course& course;
    const Boat& boat;
    CourseSample river;
    float centreAhead; ///< Of the river, 10 m on.
    float y;
    float atStart; ///< 1 on the start line, 0 from 11 m on.
    float pace;    ///< 0 at rest, 1 flat out.
    float trackX;  ///< The boat's line, leaning toward the river's centre so that the start shows all four lanes.
    // Sideways metres of the river's centre per metre downstream, positive to the right. A shift
    // of 8 m over the 16 m sampled gives 0.5, close to the limit of 0.51.
    float bend;
    float lookDown; ///< Metres of water that fall away ahead.
};

float lookDownAmount(const Course& course, float distance, float boatY) {
    float amount = 10 * course.slope;
    for (const Drop& fall : course.falls()) {
        // A fall counts from 16 m before its lip, where its weight starts at 0 so that the view
        // does not jump.
        if (distance < fall.distance - 16 || distance > fall.distance + 32) {
            continue;
        }
        const float foot = waterHeightAt(course, fall.distance + fallLength);
        // Past the lip only the boat's remaining height above the foot counts, so the amount
        // shrinks as the boat drops. The river may run on below the foot, and the limit of 0 keeps
        // that from counting as negative.
        const float toFall = distance < fall.distance ? fall.height : std::max(boatY - foot, 0.0F);
        amount += smoothstep((distance - fall.distance + 16) / 16) * toFall;
    }
    return amount;
}

// On the start line `trackX` lies 67.3% of the way from the boat to the river's centre: a boat at
// 6 with the centre at 0 gives 1.96. From 11 m on only 4.3% remains.
Subject observe(const Course& course, const Boat& boat) {
    const CourseSample river = sampleCourse(course, boat.distance);
    const float centreAhead = crossSectionAt(course, boat.distance + 10).centre;
    const float centreBehind = crossSectionAt(course, boat.distance - 6).centre;
    const float y = river.waterHeight + boat.height;
    const float atStart = clamp01(1 - boat.distance / 11);
    return {.course = course,
            .boat = boat,
            .river = river,
            .centreAhead = centreAhead,
            .y = y,
            .atStart = atStart,
            .pace = clamp01(boat.speed / 17),
            .trackX = blend(boat.lateral, river.centre, 0.63F * atStart + 0.043F),
            .bend = clamp((centreAhead - centreBehind) / 16, -0.51F, 0.51F),
            .lookDown = lookDownAmount(course, boat.distance, y)};
}

/// An eye `back` metres upstream of the boat. It stays clear of the water, which after a fall is far above the boat.
glm::vec3 eyeBehind(const Subject& subject, float x, float rise, float back) {
    const float distance = subject.boat.distance - back;
    // With the boat at height 0, a rise of 5.85 and water at 6 under the eye, the eye goes to 7.8.
    const float lowest = waterHeightAt(subject.course, distance) + 1.8F;
    return {x, std::max(subject.y + rise, lowest), -distance};
}

// Stays at 1 until half a second of boost is left, then fades evenly to 0.
float boostRush(const Boat& boat) {
    return clamp01(2 * boat.boostTimer);
}

Shot chaseShot(const Subject& subject) {
    const Boat& boat = subject.boat;
    // At rest on the start line the eye is 6.8 m up and 7.93 m back; flat out, beyond the start,
    // it is 5.28 m up and 7.06 m back.
    const float rise = 5.85F + 0.95F * subject.atStart - 0.57F * subject.pace;
    const float back = 6.55F + 1.38F * subject.atStart + 0.51F * subject.pace;
    // Half a sine wave over the surge: 0 at either end and 1 midway, so the field of view neither
    // jumps in nor out.
    const float surgeKick = std::sin(pi * clamp01(boat.surgeTimer / surgeSeconds));
    // The eye moves to the outside of a bend while the target leans toward the river ahead. A bend
    // of 0.5 to the right puts the eye about 2.3 m to the left.
    return {.eye = eyeBehind(subject, subject.trackX - 4.65F * subject.bend, rise, back),
            .target = {blend(subject.trackX, subject.centreAhead, 0.36F), subject.y - 0.31F * subject.lookDown + 0.04F,
                       -4.39F - boat.distance - 0.38F * subject.pace},
            .fovDegrees = 53 + 9.4F * subject.pace + 2.2F * surgeKick + 3.6F * boostRush(boat)};
}

Shot titleOrbitShot(const Subject& subject, float time) {
    // The eye sways across the river, once in about 26 s, and does not circle the boat.
    const float x = subject.trackX + 2.12F * std::sin(0.24F * time);
    const float rise = 3.53F + 0.32F * std::sin(0.42F * time);
    return {.eye = eyeBehind(subject, x, rise, 8.25F),
            .target = {blend(subject.river.centre, subject.trackX, 0.27F) + 4 * subject.bend,
                       subject.y - 0.31F * subject.lookDown + 0.84F, -2.1F - subject.boat.distance},
            .fovDegrees = 52};
}

Shot inBoatShot(const Subject& subject, std::size_t seat, float time) {
    const Boat& boat = subject.boat;
    // Shares its waves with the hull, phase for phase; other terms here would make the boat slide
    // about beneath the viewer.
    const float bob = 0.044F * subject.river.rapids * rapidsChop(boat, time) + idleBob(seat, time);
    const float shake = clamp01(2 * boat.shakeTimer);
    // Starts and ends at 0. At a shake of 0.75 the eye is pushed down by 0.16 m, and at 0.25 it
    // springs up by 0.05 m.
    const float jolt = 0.21F * shake * std::sin(twoPi * (1 - shake));
    const float yaw = clamp(0.43F * subject.bend + 0.57F * boat.heading, -0.6F, 0.6F);
    // A slope, not an angle: metres down per metre ahead. Water falling away and a falling boat
    // both steepen it, while climbing eases it by 0.045 at most.
    const float pitch =
        0.195F + clamp(0.042F * subject.lookDown, 0, 0.51F) - clamp(0.011F * boat.verticalSpeed, -0.13F, 0.045F);
    const glm::vec3 eye =
        glm::vec3{boat.lateral, subject.y + 1.29F + bob - jolt, -boat.distance} - 0.44F * headingVector(boat.heading);
    // The factor of 8 leaves the direction alone but sets the focus distance that `setCamera`
    // measures.
    return {.eye = eye,
            .target = eye + 8.0F * (headingVector(yaw) - pitch * worldUp),
            .fovDegrees = 68 + 6.3F * subject.pace + 4.2F * boostRush(boat)};
}

Shot shotOf(const Subject& subject, std::size_t seat, float time, CameraMode mode) {
    switch (mode) {
    case CameraMode::titleOrbit: return titleOrbitShot(subject, time);
    case CameraMode::inBoat: return inBoatShot(subject, seat, time);
    case CameraMode::chase: break;
    }
    return chaseShot(subject);
}

} // namespace

void setCamera(SceneBlock& block, glm::vec3 eye, glm::vec3 target, float fovDegrees) {
    const glm::vec3 forward = direction(target - eye);
    // Looking straight up or down leaves almost no horizontal part from which to take a right
    // axis, so a fixed one steps in. The eye and the target must differ, or there is no direction
    // at all.
    const bool vertical = std::abs(forward.y) > 0.99999F;
    block.eye = eye;
    // Zero marks the view as perspective, and `halfSeenAt` then goes by the tangent.
    block.halfHeight = 0;
    block.forward = forward;
    // Dividing by 360 halves the angle as it turns it into radians: 60 degrees gives tan 30°,
    // about 0.577.
    block.tanHalfFov = std::tan(fovDegrees * pi / 360);
    block.rightAxis = vertical ? worldRight : direction({-forward.z, 0, forward.x});
    block.aspect = canvasWidth / canvasHeight;
    block.upAxis = glm::cross(block.rightAxis, forward);
    block.focusDistance = glm::length(target - eye);
}

void followBoat(SceneBlock& block, const RaceBlock& race, std::size_t viewBoat, float timeSeconds, CameraMode mode) {
    const Shot shot = shotOf(observe(race.course, race.boats[viewBoat]), viewBoat, timeSeconds, mode);
    setCamera(block, shot.eye, shot.target, shot.fovDegrees);
}

// Metres along the line of sight, not straight from the eye; negative for a point behind it.
float depthInView(const SceneBlock& block, glm::vec3 point) {
    return glm::dot(block.forward, point - block.eye);
}

std::optional<Point> projectOntoCanvas(const SceneBlock& block, glm::vec3 point) {
    const float depth = depthInView(block, point);
    // At the eye the scale would grow without limit, and behind it the point would come out
    // mirrored. A point outside the canvas still gets a position.
    if (depth < 0.1F) {
        return std::nullopt;
    }
    const Point centre = wholeCanvas.centre();
    // Half the canvas's height in pixels over half the height seen in metres. If those were 360
    // and 5, a metre would take 72 pixels.
    const float pixelsPerMetre = centre.y / block.halfSeenAt(depth);
    const glm::vec3 fromEye = point - block.eye;
    return Point{centre.x + pixelsPerMetre * glm::dot(fromEye, block.rightAxis),
                 centre.y - pixelsPerMetre * glm::dot(fromEye, block.upAxis)};
}

} // namespace kestrovane
