#pragma once

#include "game/state.h"

// The stages of `stepRace` that have files of their own. None of them touches a boat that has finished.

namespace kestrovane {

/// From this height on, a boat flies over gems and teeth.
constexpr float skimHeight = 0.7F;

/// A sub-step's length, and the rates of the model scaled to it.
struct StepFactors {
    float seconds = 0;
    float speedGain = 0;   ///< The share of the way to its target that a speed covers.
    float headingGain = 0; ///< The same for the heading.
    float gravity = 0;     ///< The vertical speed lost in flight.
    float bankDamping = 0; ///< The share of its speed that a boat keeps while it scrapes a bank.
};

/// Uses items, begins surge strokes and lets the pulses fired strike.
void useItemsAndSurge(RaceBlock& race, const Inputs& inputs);

/// Paddles, drifts and flies every boat on, past gems, split gates and the finish line.
void moveBoats(RaceBlock& race, const Inputs& inputs, const StepFactors& step);

/// Pushes overlapping boats apart.
void bumpBoats(Boats& boats);

/// Stuns the boats that run into teeth, and keeps all of them off the rocks and between the banks.
void hitTeethAndBanks(RaceBlock& race, const StepFactors& step);

} // namespace kestrovane
