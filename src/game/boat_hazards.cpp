/*
 * Lets obstacles strike the boats and keeps the boats between the banks. A boat still racing meets
 * the teeth first, if it is low enough, and the banks last, so a rock cannot leave it outside the
 * river. `hitMask` limits each tooth to one blow per boat, but a rock goes on pushing the boat out
 * at every contact.
 */
#include "game/race_maths.h"
#include "game/sub_step.h"
#include "game/teeth.h"

namespace kestrovane {
namespace {

// A boat as the river meets it, in metres.
constexpr float hullHalfWidth = 0.55F;
constexpr float hullHalfLength = 1.25F;
constexpr float bankMargin = 0.73F;

/// Each tooth strikes a boat once in a race. Returns whether this is that once.
bool firstTouch(Boat& boat, std::size_t tooth) {
    // Tooth 70 is bit 6 of word 1. Two words cover indices 0 to 127, so a course must not have
    // more teeth.
    std::uint64_t& word = boat.hitMask[tooth / 64];
    const std::uint64_t bit = std::uint64_t{1} << (tooth % 64);
    const bool first = (word & bit) == 0;
    word |= bit;
    return first;
}

void strike(Boat& boat, float stunSeconds, float kick) {
    ++boat.hitCount;
    boat.stunTimer = stunSeconds;
    // The floor keeps a struck boat moving: 10 m/s drops to 2.8, but 4 drops to 1.5 instead of
    // 1.12.
    boat.speed = std::max(boat.speed * 0.28F, 1.5F);
    boat.lateralSpeed = kick;
    boat.shakeTimer = 0.44F;
}

void meetMovingTooth(Boat& boat, const Obstacle& tooth, std::size_t index, float raceClock) {
    const float past = boat.distance - tooth.distance;
    if (std::abs(past) >= 1.7F) {
        return;
    }
    const float across = boat.lateral - toothLateral(tooth, raceClock);
    // The contact area is an ellipse around the tooth, 1.7 m long each way (2.89 is its square).
    const bool clear = squared(past) / 2.89F + squared(across) / squared(tooth.size + hullHalfWidth) > 1;
    // The order matters: a miss must not mark the tooth, while a touch under a shield must, so
    // that the tooth cannot strike after the shield ends.
    if (clear || !firstTouch(boat, index) || boat.shielded()) {
        return;
    }
    if (tooth.kind == ObstacleKind::swaying) {
        strike(boat, 0.4F, 5.8F * signOf(across));
    } else {
        // In mid-lunge the creature throws a boat the way it is going, and the further out, the harder.
        const float lunge = toothExtension(tooth, raceClock);
        strike(boat, lunge * 0.22F + 0.48F, (lunge * 2.5F + 5.8F) * signOf(lunge > 0.2F ? tooth.sway : across));
    }
}

/// A boat that meets a rock dead on goes the way it was sliding, or else towards the middle of the river.
float sideToPass(const Boat& boat, const Obstacle& rock, float riverCentre) {
    const float across = boat.lateral - rock.lateral;
    if (std::abs(across) >= 0.01F) {
        return signOf(across);
    }
    return signOf(std::abs(boat.lateralSpeed) > 0.5F ? boat.lateralSpeed : riverCentre - rock.lateral);
}

void meetRock(Boat& boat, const Obstacle& rock, std::size_t index, float riverCentre) {
    const float past = boat.distance - rock.distance;
    const float reach = rock.size + hullHalfLength;
    if (std::abs(past) >= reach) {
        return;
    }
    // The outline narrows from the rock's middle to nothing at full reach. For size 1 it is 1.55 m
    // at the middle and about 1.16 m halfway along.
    const float clearance = (1 - squared(past / reach)) * (rock.size + hullHalfWidth);
    if (std::abs(boat.lateral - rock.lateral) >= clearance) {
        return;
    }
    const float side = sideToPass(boat, rock, riverCentre);
    boat.lateral = rock.lateral + clearance * side;
    if (boat.lateralSpeed * side < 0) {
        boat.lateralSpeed = 0;
    }
    if (!firstTouch(boat, index)) {
        return;
    }
    if (boat.shielded()) {
        raiseTo(boat.shakeTimer, 0.23F);
        boat.lateralSpeed = std::max(std::abs(boat.lateralSpeed), 3.5F) * side;
    } else {
        strike(boat, 0.52F, 5.8F * side);
    }
}

void meetTeeth(Boat& boat, const RaceBlock& race, float riverCentre) {
    const std::span<const Obstacle> teeth = race.course.teeth();
    // Relies on the teeth being sorted by distance, as the loop stops at the first one more than
    // 3.5 m ahead.
    for (std::size_t index = 0; index < teeth.size() && boat.distance - teeth[index].distance >= -3.5F; ++index) {
        if (teeth[index].kind == ObstacleKind::fixed) {
            meetRock(boat, teeth[index], index, riverCentre);
        } else {
            meetMovingTooth(boat, teeth[index], index, race.raceClock);
        }
    }
}

void meetBanks(Boat& boat, const CrossSection& river, float damping) {
    const float offset = boat.lateral - river.centre;
    const float limit = river.halfWidth - bankMargin;
    if (std::abs(offset) <= limit) {
        return;
    }
    const float side = signOf(offset);
    boat.lateral = river.centre + limit * side;
    // On a bend the bank itself shifts sideways as the boat moves downstream, so only the speed
    // relative to it counts.
    const float closingSpeed = (boat.lateralSpeed - river.bendSlope * boat.speed) * side;
    if (closingSpeed > 0) {
        // Removes the closing speed and a quarter more as rebound: closing at 4 m/s, the boat
        // leaves at 1.
        boat.lateralSpeed -= closingSpeed * 1.25F * side;
        boat.speed *= damping;
    }
    if (closingSpeed > 2.5F) {
        raiseTo(boat.shakeTimer, 0.22F);
    }
}

} // namespace

void hitTeethAndBanks(RaceBlock& race, const StepFactors& step) {
    for (Boat& boat : race.boats) {
        if (boat.finished()) {
            continue;
        }
        const CrossSection river = crossSectionAt(race.course, boat.distance);
        if (boat.height < skimHeight) {
            meetTeeth(boat, race, river.centre);
        }
        meetBanks(boat, river, step.bankDamping);
    }
}

} // namespace kestrovane
