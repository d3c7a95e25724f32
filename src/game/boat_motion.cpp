/*
 * Moves each unfinished boat through one sub-step. Stick and timers become paddling speeds, which
 * are blended with the current into forward and sideways speed. The boat then travels, and falls,
 * flight, gems, split gates and the finish are checked after that, most of them against the
 * stretch just covered. Boats move in index order and share one course, so if two reach a gem in
 * the same sub-step, the lower index takes it.
 */
#include "base/maths.h"
#include "game/race_maths.h"
#include "game/sub_step.h"

namespace kestrovane {
namespace {

constexpr float gemRespawnSeconds = 1.25F;
constexpr float finishCountdownSeconds = 16;

/// The speeds that the paddler adds to the water's.
struct Paddling {
    float forward = 0;
    float sideways = 0;
};

Paddling paddle(const Boat& boat, const BoatInput& input) {
    const float deflection = std::sqrt(squared(input.stickX) + squared(input.stickY));
    // Shortens a stick pushed past length 1 without turning it: (1, -1) has length 1.41, so both
    // axes shrink to 0.71. Smaller deflections keep their size.
    const float toUnit = 1 / std::max(deflection, 1.0F);
    const bool strongStroke = boat.surgeTimer > strongSurgeAbove;
    const float force = strongStroke ? 10 : 5.5F;
    // A surge drives straight ahead when the stick gives it no direction.
    const float thrust = strongStroke && deflection < 0.05F ? 1 : -input.stickY * toUnit;
    const float boost = boat.boosting() ? 7.4F : 0;
    return {
        .forward = (boat.draft * 1.5F + (boost + thrust * force)) * (boat.stunned() ? 0.11F : 1),
        .sideways = input.stickX * toUnit * force * (boat.stunned() ? 0.42F : 1),
    };
}

/// Rapids run fastest along their fast line.
float currentAt(float lateral, const CrossSection& river, float rapids) {
    // This is 1 on the fast line and has fallen to 0 at 2.5 m to either side. Full rapids thus run
    // at 7.75 on the line and 4.55 beside it, while calm water runs at 2.9.
    const float onLine = smoothstep(std::abs(lateral - river.lineX) / -2.5F + 1);
    return rapids * (onLine * 3.2F + 1.65F) + 2.9F;
}

void accelerate(Boat& boat, const Paddling& paddling, const RaceBlock& race, float gain) {
    const CrossSection river = crossSectionAt(race.course, boat.distance);
    const float rapids = rapidsAt(race.course, boat.distance);
    const float offset = boat.lateral - river.centre;
    const float nearBank = smoothstep((std::abs(offset) / river.halfWidth - 0.72F) * 3.7F);
    if (!boat.airborne()) {
        const float target = std::max(currentAt(boat.lateral, river, rapids) + paddling.forward, 1.75F);
        // The bank's drag comes off after the floor of 1.75, so the lowest speed aimed for is 1.1
        // and the boat still moves downstream.
        boat.speed = blend(boat.speed, target - nearBank * 0.65F, gain);
    }

    const float wobble = (rapids * 0.85F + 0.09F) * portableSin(race.raceClock * 1.75F + boat.distance * 0.38F);
    // The centre line shifts sideways by slope times speed each second. The boat gets 84% of that,
    // so without steering it drifts towards the outside of a bend.
    const float roundBend = river.bendSlope * boat.speed * 0.84F;
    const float target = offset * nearBank * -0.24F + (wobble + (roundBend + paddling.sideways));
    boat.lateralSpeed = blend(boat.lateralSpeed, target, boat.airborne() ? 0.21F * gain : gain);
}

void travel(Boat& boat, const StepFactors& step) {
    boat.distance += boat.speed * step.seconds;
    boat.lateral += boat.lateralSpeed * step.seconds;
    boat.heading = blend(boat.heading, portableAtan2(boat.lateralSpeed, std::max(boat.speed, 1.4F)), step.headingGain);
}

void runTimers(Boat& boat, float seconds) {
    runDown(boat.surgeTimer, seconds);
    runDown(boat.shakeTimer, seconds);
    runDown(boat.boostTimer, seconds);
    runDown(boat.shieldTimer, seconds);
    runDown(boat.stunTimer, seconds);
    runDown(boat.pulseTimer, seconds);
}

/// Whether the boat, coming from the distance `from`, has just reached `mark`.
bool passed(const Boat& boat, float from, float mark) {
    // Leaving out `from` counts a mark once: going from 134.9 to 135 passes 135, and going on from
    // 135 does not.
    return from < mark && mark <= boat.distance;
}

void launchOverFalls(Boat& boat, float from, const Course& course) {
    if (std::ranges::any_of(course.falls(), [&](const Drop& fall) { return passed(boat, from, fall.distance); })) {
        boat.verticalSpeed = boat.speed * 0.08F + 1.8F;
        raiseTo(boat.speed, 7.4F);
        boat.height = 0.01F;
    }
}

void fly(Boat& boat, float from, const Course& course, const StepFactors& step) {
    const float waterDrop = waterHeightAt(course, from) - waterHeightAt(course, boat.distance);
    // Height is measured from the water, so what the river sinks under the boat is added.
    // `step.gravity` is the speed lost in one sub-step, and half of it gives the mean vertical
    // speed.
    boat.height += (boat.verticalSpeed - step.gravity / 2) * step.seconds + waterDrop;
    boat.verticalSpeed -= step.gravity;
    if (boat.height <= 0) {
        boat.height = 0;
        boat.verticalSpeed = 0;
        boat.shakeTimer = 0.5F;
        boat.speed += 1.6F;
    }
}

void takeGem(Boat& boat, Course& course) {
    for (Pickup& gem : course.gems()) {
        const float ahead = gem.distance - boat.distance;
        // Gems are in order of distance, so the rest are out of reach too.
        if (ahead > 1.6F) {
            return;
        }
        if (ahead >= -1.6F && gem.respawnTimer <= 0 && std::abs(gem.lateral - boat.lateral) <= 1.42F) {
            boat.item = gem.kind;
            ++boat.pickupCount;
            gem.respawnTimer = gemRespawnSeconds;
            return;
        }
    }
}

/// The moment within this sub-step at which the boat was at `mark`.
float timeAt(const Boat& boat, float mark, float raceClock) {
    // At clock 20, a boat 0.1 m past the mark at speed 10 was there at 19.99. The speed must not
    // be 0.
    return raceClock - (boat.distance - mark) / boat.speed;
}

void passSplitGates(Boat& boat, float from, const RaceBlock& race) {
    for (std::size_t gate = 0; gate < splitCount; ++gate) {
        if (const float mark = race.course.splitDistance[gate]; passed(boat, from, mark)) {
            boat.splitTime[gate] = timeAt(boat, mark, race.raceClock);
        }
    }
}

void finish(Boat& boat, RaceBlock& race) {
    // Comes first because it needs the distance and speed that the next lines overwrite.
    boat.finishTime = timeAt(boat, race.course.length, race.raceClock);
    boat.distance = race.course.length;
    boat.speed = 0;
    boat.lateralSpeed = 0;
    if (boat.finished() && race.finishCountdown == 0) {
        race.finishCountdown = finishCountdownSeconds;
    }
}

void moveBoat(Boat& boat, const BoatInput& input, RaceBlock& race, const StepFactors& step) {
    const float from = boat.distance;
    accelerate(boat, paddle(boat, input), race, step.speedGain);
    travel(boat, step);
    // Runs after `paddle` has read the timers and before `fly` can set one, so a landing's shake
    // starts at its full half second.
    runTimers(boat, step.seconds);
    launchOverFalls(boat, from, race.course);
    if (boat.airborne()) {
        fly(boat, from, race.course, step);
    }
    if (boat.height < skimHeight && boat.item == ItemKind::none) {
        takeGem(boat, race.course);
    }
    passSplitGates(boat, from, race);
    if (boat.distance >= race.course.length) {
        finish(boat, race);
    }
}

} // namespace

void moveBoats(RaceBlock& race, const Inputs& inputs, const StepFactors& step) {
    for (std::size_t index = 0; index < boatCount; ++index) {
        if (!race.boats[index].finished()) {
            moveBoat(race.boats[index], inputs[index], race, step);
        }
    }
}

} // namespace kestrovane
