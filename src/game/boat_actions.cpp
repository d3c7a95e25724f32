/*
 * Applies the item and surge buttons of the boats still racing. A first pass over the boats spends
 * items, starts surges and notes what was used; a second fires the noted pulses. Both buttons act
 * on a new press only, found by comparing with the held state kept from the previous call.
 */
#include "game/race_maths.h"
#include "game/sub_step.h"

#include <utility>

namespace kestrovane {
namespace {

constexpr float pulseRadius = 12;

/// Returns the item that a new press spent, if any.
ItemKind useItem(Boat& boat, bool held) {
    // Stored before the checks, so a press made while stunned is used up and does not fire once
    // the stun ends.
    const bool wasHeld = std::exchange(boat.useHeld, held);
    if (!held || wasHeld || boat.stunned()) {
        return ItemKind::none;
    }
    switch (boat.item) {
    case ItemKind::boost: boat.boostTimer = boostSeconds; break;
    case ItemKind::shield: boat.shieldTimer = shieldSeconds; break;
    case ItemKind::pulse: boat.pulseTimer = pulseSeconds; break;
    case ItemKind::none: break;
    }
    return std::exchange(boat.item, ItemKind::none);
}

/// About a second from now, varied so that the CPU racers do not stroke in unison.
float nextCpuSurgeTime(float raceClock, std::size_t index) {
    const auto seat = static_cast<float>(index);
    // Seat 3, for instance, waits 1.34 s, give or take 0.18 s.
    return raceClock + 0.98F + 0.12F * seat + 0.18F * portableSin(2.3F * raceClock + 1.8F * seat);
}

void surge(RaceBlock& race, std::size_t index, bool held) {
    Boat& boat = race.boats[index];
    // As with items, a surge pressed in the air does not start on landing; it takes a new press.
    const bool wasHeld = std::exchange(race.surgeLatch[index], held);
    if (held && !wasHeld && boat.surgeTimer <= 0 && !boat.stunned() && !boat.airborne()) {
        boat.surgeTimer = surgeSeconds;
        boat.nextCpuSurge = nextCpuSurgeTime(race.raceClock, index);
    }
}

void strikeWithPulse(Boat& rival, const Boat& user) {
    const float across = rival.lateral - user.lateral;
    const bool outOfReach = squared(rival.distance - user.distance) + squared(across) > squared(pulseRadius);
    if (outOfReach || rival.finished() || rival.shielded() || rival.height > 1) {
        return;
    }
    raiseTo(rival.stunTimer, 0.5F);
    rival.speed *= 0.44F;
    rival.lateralSpeed += 5.6F * signOf(across);
    rival.shakeTimer = 0.35F;
}

void firePulse(Boats& boats, std::size_t user) {
    for (std::size_t rival = 0; rival < boatCount; ++rival) {
        if (rival != user) {
            strikeWithPulse(boats[rival], boats[user]);
        }
    }
}

} // namespace

void useItemsAndSurge(RaceBlock& race, const Inputs& inputs) {
    PerBoat<ItemKind> used{};
    for (std::size_t index = 0; index < boatCount; ++index) {
        if (!race.boats[index].finished()) {
            used[index] = useItem(race.boats[index], inputs[index].useItem);
            surge(race, index, inputs[index].surge);
        }
    }
    // Pulses strike last, so a shield raised now already stops a pulse fired now.
    for (std::size_t index = 0; index < boatCount; ++index) {
        // A boat stunned by an earlier pulse in this loop still fires, as its item is already
        // spent.
        if (used[index] == ItemKind::pulse) {
            firePulse(race.boats, index);
        }
    }
}

} // namespace kestrovane
