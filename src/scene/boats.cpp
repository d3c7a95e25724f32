/*
 * Draws the boats of the race that are in the window and not in the camera's way. `ride` works out
 * once where a boat floats and how hard it is moving, and the hull, paddle, wake, impact and aura
 * all build on that record. The record's frame stays level; pitch and roll enter only through
 * `hullPose`. The camera must already be in the stage's scene block, because the culling measures
 * depth with it.
 */
#include "scene/boats.h"

#include "scene/bobbing.h"
#include "scene/sections.h"
#include "scene/shapes.h"

namespace kestrovane {
namespace {

/// A rival that flies off a fall just behind the view's boat would fill the picture.
bool fliesPastCamera(const Stage& stage, const Boat& boat) {
    const glm::vec3 middle = aboveBoat(stage.course, boat, 0.45F);
    // Depth is signed, so a boat behind the eye counts as nearer than 5.5 m too.
    return boat.distance < stage.distance - 1.5F && boat.height > 0.2F && depthInView(stage.scene.block, middle) < 5.5F;
}

RidingBoat ride(const Stage& stage, std::size_t seat) {
    const Boat& boat = stage.race.boats[seat];
    const RiverStation station = stage.stationAt(boat.distance);
    // In rapids of strength 1 this runs from -0.012 to 0.104 m, so the boat mostly rides higher.
    // In the air there is no wave to lift it.
    const float tossed = boat.airborne() ? 0 : (0.058F * rapidsChop(boat, stage.time) + 0.046F) * station.river.rapids;
    // The timer itself is the phase, so the wobble comes to rest at 0 just as the stun runs out.
    const float wobble = boat.stunned() ? 0.26F * std::sin(12 * boat.stunTimer) : 0;
    const glm::vec3 waterline = station.point(boat.lateral, boat.height + idleBob(seat, stage.time) + tossed);
    // A speed of 13 gives a pace of 1.3 and an effort of 1.
    const float pace = clamp(boat.speed / 10, 0, 1.6F);
    return {boat, seat, station, frameAt(waterline, boat.heading + wobble), pace, std::min(pace, 1.0F)};
}

/// Radians by which the bow dips.
float pitchOf(const RidingBoat& riding, float time) {
    if (riding.boat.airborne()) {
        // Falling at 10 m/s dips the bow by 0.41; climbing raises it, by 0.26 at most.
        return clamp(-0.041F * riding.boat.verticalSpeed, -0.26F, 0.48F);
    }
    const float nod = 0.022F * std::sin(7 * time + static_cast<float>(riding.seat));
    return (nod + 0.046F * riding.station.river.rapids * rapidsChop(riding.boat, time)) * riding.effort;
}

/// Radians by which the right gunwale rises.
float rollOf(const RidingBoat& riding, float time) {
    // The lean reaches its limit at about 7.2 m/s sideways. It does not depend on effort, whereas
    // the rocking dies away as the boat stops.
    const float lean = clamp(0.018F * riding.boat.lateralSpeed, -0.13F, 0.13F);
    const float rocking =
        (0.036F + 0.038F * riding.station.river.rapids) * std::sin(1.46F * riding.boat.lateral + 8 * time);
    return lean + rocking * riding.effort;
}

/// Unit axes to the right, up and astern, at the keel.
Pose hullPose(const RidingBoat& riding, float time) {
    const LocalFrame& level = riding.frame;
    const float pitch = pitchOf(riding, time);
    const float roll = rollOf(riding, time);
    // Pitch comes first, then roll about the pitched axis. With no tilt, the cross product of
    // astern and right is straight up, so a positive roll lifts the right side. The axes stay
    // perpendicular, which the cross product for the hull's up relies on.
    const glm::vec3 astern = std::sin(pitch) * worldUp - std::cos(pitch) * level.forward;
    const glm::vec3 right = std::cos(roll) * level.right + std::sin(roll) * glm::cross(astern, level.right);
    return {right, glm::cross(astern, right), astern, level.at(0, 0, -0.157F)};
}

Rgb hullColour(const RidingBoat& riding) {
    // The sine changes sign about every 0.13 s of the timer, which makes the hull blink.
    const bool flashing = riding.boat.stunned() && std::sin(24 * riding.boat.stunTimer) > 0;
    return flashing ? lightTrim : seatColours[riding.seat];
}

void canoe(Stage& stage, const RidingBoat& riding) {
    const auto [right, up, astern, keel] = hullPose(riding, stage.time);
    place(stage, Mesh::hull, {3.86F * right, 3.32F * up, 3.28F * astern, keel},
          tintOf(hullColour(riding)) * vectorOf(hullFactors));

    // Measured along the tilted axes, so paddler and paddle move with the hull.
    const glm::vec3 seat = keel + 0.19F * up + 0.35F * astern;
    if (!stage.seenFromInside(riding.seat)) {
        const Mesh paddler = riding.seat % 2 == 0 ? Mesh::evenPaddler : Mesh::oddPaddler;
        // Turning both x and z round is a half turn about the hull's up. Negating just one would
        // mirror the model and reverse the winding of its triangles.
        place(stage, paddler, {-1.22F * right, 1.26F * up, -1.22F * astern, seat}, tintOf(white));
    }
    emitPaddle(stage, riding, seat, up);
}

} // namespace

void emitBoats(Stage& stage) {
    for (std::size_t seat = 0; seat < boatCount; ++seat) {
        const Boat& boat = stage.race.boats[seat];
        if (!stage.inWindow(boat.distance, 7, 49) || fliesPastCamera(stage, boat)) {
            continue;
        }
        const RidingBoat riding = ride(stage, seat);
        canoe(stage, riding);
        emitWake(stage, riding);
        emitImpact(stage, riding);
        emitAura(stage, riding);
    }
}

} // namespace kestrovane
