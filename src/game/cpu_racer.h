#pragma once

#include "game/state.h"

namespace kestrovane {

/// What a CPU racer would do now in the seat of boat `index`.
BoatInput cpuRacerInput(const RaceBlock& race, std::size_t index);

} // namespace kestrovane
