#pragma once

#include "app/game.h"
#include "platform/state.h"

namespace kestrovane {

void printOpenGlVersion(GlLoader loader);

/// Draws the nine test scenes, one frame each, and checks every one. False comes after a line on standard error.
bool runSmokeTest(const PlatformState& platform, Game& game);

/// Reads back the frame just drawn, prints its hash, saves it when asked to, and refuses it when it is blank.
bool checkSmokeFrame(GlLoader loader, PixelSize size, std::size_t sceneNumber, bool capture);

} // namespace kestrovane
