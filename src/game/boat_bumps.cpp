/*
 * Pushes overlapping boats apart, pair by pair, and passes speed on when one runs into another's
 * stern. Each pair is handled once and its changes apply at once, so later pairs see boats already
 * moved.
 */
#include "game/race_maths.h"
#include "game/sub_step.h"

namespace kestrovane {
namespace {

/// A shield makes a boat immovable, so that its rival alone gives way.
void shove(Boat& boat, float side, float separation, float impulse) {
    if (!boat.shielded()) {
        boat.lateral += side * separation;
        boat.lateralSpeed += side * impulse;
    }
}

/// A faster boat that runs into another's stern hands over some of its speed.
void rearEnd(Boat& first, Boat& second) {
    const float transfer = (first.speed - second.speed) * 0.24F;
    // Positive only when the faster boat is behind. At 10 and 5 m/s the transfer is 1.2, giving
    // 8.8 and 6.2.
    if ((second.distance - first.distance) * transfer > 0) {
        first.speed -= transfer;
        second.speed += transfer;
    }
}

void bump(Boat& first, Boat& second) {
    const float gap = std::abs(first.distance - second.distance);
    const float across = second.lateral - first.lateral;
    const float overlap = 1.35F - std::abs(across);
    if (gap > 2.65F || overlap <= 0 || first.finished() || second.finished() ||
        std::abs(first.height - second.height) > 1.5F) {
        return;
    }
    const float side = signOf(across);
    // The push is strongest side by side and weakens with the gap: 1.5 m apart with 0.6 m of
    // overlap, each boat moves 0.15 m.
    const float separation = (gap / -3 + 1) * std::min(overlap * 0.5F, 0.5F);
    const float closingSpeed = std::max((first.lateralSpeed - second.lateralSpeed) * side, 0.0F);
    const float impulse = closingSpeed * 0.52F + separation * 2.8F;
    shove(first, -side, separation, impulse);
    shove(second, side, separation, impulse);
    if (gap > 1.75F && !first.shielded() && !second.shielded()) {
        rearEnd(first, second);
    }
}

} // namespace

void bumpBoats(Boats& boats) {
    for (std::size_t first = 0; first < boatCount; ++first) {
        for (std::size_t second = first + 1; second < boatCount; ++second) {
            bump(boats[first], boats[second]);
        }
    }
}

} // namespace kestrovane
