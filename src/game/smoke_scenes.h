#pragma once

#include "game/state.h"

namespace kestrovane {

constexpr std::size_t smokeSceneCount = 9;

/// Lets CPU racers hold the players' phones for the next frame, so that a race without people takes the same path
/// through the game as a real one.
void lendPhonesToCpuRacers(GameState& state);

/// Replaces `state` with one of the smoke test's scenes, the same on every run. Any other number is ignored.
void setUpSmokeScene(GameState& state, std::size_t scene);

} // namespace kestrovane
