#pragma once

#include "scene/stage.h"
#include "scene/vectors.h"

namespace kestrovane {

/// A boat as it rides the water in this frame.
struct RidingBoat {
    const Boat& boat;
    std::size_t seat;
    RiverStation station;
    LocalFrame frame; ///< Level, at the hull's waterline.
    float pace;       ///< 1 at 10 m/s, and at most 1.6.
    float effort;     ///< The same, but at most 1.
};

/// `seat` is where the paddler sits, and `up` the hull's own up.
void emitPaddle(Stage& stage, const RidingBoat& riding, glm::vec3 seat, glm::vec3 up);

void emitWake(Stage& stage, const RidingBoat& riding);

/// The burst of water after a hit or a landing.
void emitImpact(Stage& stage, const RidingBoat& riding);

/// The dashed circle of a shield or a pulse.
void emitAura(Stage& stage, const RidingBoat& riding);

} // namespace kestrovane
