#pragma once

#include "game/state.h"

namespace kestrovane {

constexpr std::size_t smokeSceneCount = 9;

/// Replaces `state` with one of the smoke test's scenes, the same on every run. Any other number is ignored.
void setUpSmokeScene(GameState& state, std::size_t scene);

} // namespace kestrovane
