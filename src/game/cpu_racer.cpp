/*
 * Steers a boat without a human by making a fresh plan on each call and turning it into stick and
 * button values. The target starts between the boat's lane and the fast line, may move to a gem
 * while the boat carries no item, and is last pushed clear of teeth, a step that also notes
 * whether one lies on the present line. The plan is not kept between calls, so what a racer does
 * follows from the race as it stands.
 */
#include "game/cpu_racer.h"

#include "base/maths.h"
#include "game/race_maths.h"
#include "game/teeth.h"

namespace kestrovane {
namespace {

/// A racer's thoughts. Its positions are offsets from the centre line, so that they hold around a bend.
struct Plan {
    float offset = 0; ///< Where the boat is.
    float lane = 0;   ///< Where it would be on an empty river.
    float target = 0; ///< Where it is going.
    bool toothOnLine = false;
};

/// Each boat has a lane of its own, and weaves gently about it.
float laneOf(const Boat& boat, std::size_t index) {
    // Seats 0 to 3 get lanes at -2.325, -0.775, 0.775 and 2.325 from the centre. The seat also
    // shifts the phase of the sine, so boats side by side do not weave in step.
    const auto seat = static_cast<float>(index);
    return portableSin(0.051F * boat.distance + seat) * 0.62F + (seat - 1.5F) * 1.55F;
}

void aimForFastLine(Plan& plan, const Boat& boat, const Course& course) {
    const float lookout = boat.distance + 5;
    const CrossSection river = crossSectionAt(course, lookout);
    plan.target = blend(plan.lane, river.lineX - river.centre, rapidsAt(course, lookout) * 0.76F);
}

void aimForGem(Plan& plan, const Boat& boat, const Course& course) {
    float leastDetour = 18;
    for (const Pickup& gem : course.gems()) {
        const float ahead = gem.distance - boat.distance;
        // Rows are laid in order of distance, so the first gem too far ahead ends the search.
        if (ahead > 14) {
            return;
        }
        if (ahead < -0.3F || gem.respawnTimer > 0) {
            continue;
        }
        const float gemOffset = gem.lateral - crossSectionAt(course, gem.distance).centre;
        // The cost is the move from the boat plus 0.42 of the gem's distance from the lane. With
        // the boat at 0, the lane at -2.325 and a gem at 2, that is 2 + 1.82 = 3.82; a cost of 18
        // or more is refused.
        const float detour = std::abs(gemOffset - plan.lane) * 0.42F + std::abs(gemOffset - plan.offset);
        if (detour < leastDetour) {
            leastDetour = detour;
            plan.target = gemOffset;
        }
    }
}

/// The side of a tooth that the boat is already on, unless the bank leaves no room there.
float wayAround(float boatOffset, float toothOffset, float size, float halfWidth) {
    const float left = toothOffset - size - 1.4F;
    const float right = toothOffset + size + 1.4F;
    const float room = halfWidth - 1.2F;
    const bool keepsLeft = boatOffset < toothOffset && left > -room;
    // With a half width of 6 the room is 4.8. A tooth of size 1.52 at -2 puts the left way at
    // -4.92, beyond the bank, so even a boat on the left goes right, to 0.92. If neither side has
    // room the answer is left.
    return keepsLeft || right > room ? left : right;
}

void avoidTeeth(Plan& plan, const Boat& boat, const RaceBlock& race) {
    // The floor of 7 keeps the division below finite for a boat at rest, and the view ahead at
    // 8.81 m or more.
    const float pace = std::max(boat.speed, 7.0F);
    for (const Obstacle& tooth : race.course.teeth()) {
        const float ahead = tooth.distance - boat.distance;
        if (ahead > 0.83F * pace + 3) {
            return;
        }
        if (ahead < -0.8F) {
            continue;
        }
        const CrossSection river = crossSectionAt(race.course, tooth.distance);
        // A swaying tooth is judged by where it will be when the boat gets there, not by where it
        // is now.
        const float arrival = ahead / pace + race.raceClock;
        const float toothOffset = toothLateral(tooth, arrival) - river.centre;
        // This compares the boat's present offset, not its target, and is noted even under a
        // shield; `wantsItem` reads it to decide on raising one.
        plan.toothOnLine |= std::abs(plan.offset - toothOffset) < tooth.size + 1.9F;
        if (!boat.shielded() && std::abs(plan.target - toothOffset) <= tooth.size + 1.28F) {
            plan.target = wayAround(plan.offset, toothOffset, tooth.size, river.halfWidth);
        }
    }
}

float steer(const Plan& plan, const Boat& boat, const CrossSection& river) {
    const float room = river.halfWidth - 1.18F;
    const float error = clamp(plan.target, -room, room) - plan.offset;
    // Only drift relative to the bend counts: following the centre line round a curve is no slide.
    // Taking 0.12 of it off the error eases the stick before the target is reached.
    const float slide = boat.lateralSpeed - river.bendSlope * boat.speed;
    return clamp((error - slide * 0.12F) * 0.44F, -0.95F, 0.95F);
}

bool hasRivalNear(const Boat& boat, const Boats& boats) {
    return std::ranges::any_of(boats, [&boat](const Boat& other) {
        // A boat is told from itself by address, so `boat` must be an element of `boats` and not a
        // copy.
        return &other != &boat && !other.finished() && std::abs(other.distance - boat.distance) < 8 &&
               std::abs(other.lateral - boat.lateral) < 6;
    });
}

bool wantsItem(const Plan& plan, const Boat& boat, const Boats& boats) {
    switch (boat.item) {
    case ItemKind::boost: return !boat.boosting();
    case ItemKind::shield: return plan.toothOnLine && !boat.shielded();
    case ItemKind::pulse: return hasRivalNear(boat, boats);
    case ItemKind::none: break;
    }
    return false;
}

bool wantsSurge(const Boat& boat, float raceClock) {
    return boat.distance > 4 && boat.speed < 6 && !boat.airborne() && raceClock >= boat.nextCpuSurge;
}

} // namespace

BoatInput cpuRacerInput(const RaceBlock& race, std::size_t index) {
    const Boat& boat = race.boats[index];
    if (boat.finished()) {
        return {};
    }
    const CrossSection river = crossSectionAt(race.course, boat.distance);
    Plan plan{.offset = boat.lateral - river.centre, .lane = laneOf(boat, index)};
    // Each concern overrules the one before it.
    aimForFastLine(plan, boat, race.course);
    if (boat.item == ItemKind::none) {
        aimForGem(plan, boat, race.course);
    }
    avoidTeeth(plan, boat, race);
    return {
        .stickX = steer(plan, boat, river),
        .stickY = -1,
        .surge = !boat.stunned() && wantsSurge(boat, race.raceClock),
        .useItem = !boat.stunned() && wantsItem(plan, boat, race.boats),
    };
}

} // namespace kestrovane
