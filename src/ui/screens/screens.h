#pragma once

#include "game/state.h"
#include "ui/ui_list.h"

// The screens of the phases in which nobody drives. They only draw; the game's event handling takes the clicks.

namespace kestrovane {

void drawTitleScreen(UiList& list, const GameState& state);
void drawGuideScreen(UiList& list);
void drawPauseScreen(UiList& list);
void drawResultsScreen(UiList& list, const GameState& state);

} // namespace kestrovane
