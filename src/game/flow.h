#pragma once

#include "game/state.h"

namespace kestrovane {

constexpr float countdownSeconds = 3;

/// Changes phase, leaving behind the toast, the unsimulated time and the pending presses of the old one.
void enterPhase(GameState& state, Phase phase);

/// The river of the current round. A cup begins on the selected river and visits the others in order.
RiverKind currentRiver(const GameState& state);

/// Whether a start from this race's results continues a cup.
bool cupHasNextRound(const GameState& state);

/// Counts down to the cup's next round when its results are showing, otherwise to a new race or cup.
void startRace(GameState& state);

/// Counts down to the current round on a fresh course, keeping the cup's times and points.
void restartRace(GameState& state);

/// Shows the results, adding to the cup's times and points and, offline, to the best times.
void finishRace(GameState& state);

/// Shows the title screen over a new attract race. On a fresh `GameState` this is the game's start.
void backToRiverSelect(GameState& state);

/// As `backToRiverSelect`, after a change of seed: the best times belonged to the old one.
void resetToTitle(GameState& state);

/// Pauses an offline countdown or race; does nothing at any other time.
void pauseRace(GameState& state);

/// Pauses or resumes; does nothing online.
void togglePause(GameState& state);

/// Shows the guide, and returns from it to the phase it was opened in.
void openGuide(GameState& state);
void closeGuide(GameState& state);

/// Switches a local player between the chase and the in-boat camera, while a race is under way.
void toggleBoatCamera(GameState& state, std::size_t player);

} // namespace kestrovane
