#pragma once

#include "game/state.h"
#include "ui/ui_list.h"

namespace kestrovane {

/// Draws boat `player`'s display for the countdown and the race, over the view that `camera` describes.
void buildHud(UiList& list, const GameState& state, const SceneBlock& camera, std::size_t player);

} // namespace kestrovane
