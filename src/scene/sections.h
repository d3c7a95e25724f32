#pragma once

#include "scene/stage.h"

// The sections of a scene. Each appends what lies in its own window around the boat the view follows.

namespace kestrovane {

/// Mountains, tree masses or mesas, which keep their distance as the boat moves.
void emitBackdrop(Stage& stage);

/// The water, its rapids and its banks.
void emitRiver(Stage& stage);

/// Hulls, paddlers, wakes and item effects. The camera must be set.
void emitBoats(Stage& stage);

/// The start, the splits and the finish.
void emitGates(Stage& stage);

void emitGems(Stage& stage);
void emitTeeth(Stage& stage);
void emitFalls(Stage& stage);

/// The props on both banks, nearest first, for as long as the scene is not nearly full.
void emitScenery(Stage& stage);

/// Scenery begins no further row once the scene holds this many instances.
constexpr std::size_t sceneryCutOff = 1345;

} // namespace kestrovane
