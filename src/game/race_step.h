#pragma once

#include "game/state.h"

namespace kestrovane {

/// The span of every step of a real race.
constexpr float fixedStepSeconds = 1.0F / 60;

/// Advances the race by `span` seconds, at most 0.25; nothing happens once it is over. The inputs of CPU racers are
/// ignored. The same race, inputs and span give the same bits on every machine.
void stepRace(RaceBlock& race, const Inputs& inputs, float span);

} // namespace kestrovane
