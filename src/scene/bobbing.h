#pragma once

#include "game/boat.h"

#include <cmath>

// How a boat rides the water. The hull and the camera inside it must move together.

namespace kestrovane {

/// Metres by which a boat rises and sinks even on calm water.
inline float idleBob(std::size_t seat, float timeSeconds) {
    return 0.027F * std::sin(3.7F * timeSeconds + static_cast<float>(seat));
}

/// The wave under a boat in rapids, from -1 to 1.
inline float rapidsChop(const Boat& boat, float timeSeconds) {
    return std::sin(1.6F * boat.lateral + 2.09F * boat.distance - 2.4F * timeSeconds);
}

} // namespace kestrovane
