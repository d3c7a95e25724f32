#pragma once

#include "renderer/placement.h"
#include "renderer/renderer.h"

namespace kestrovane {

/// Sets the state that the passes take for granted and hand back as they found it.
void setFixedState(const GlFunctions& gl);

/// Draws a view whose instances are in the renderer's batch and whose size is that of its off-screen target.
void drawPasses(RendererState& renderer, const ViewDescription& view, const ViewPlacement& placement);

} // namespace kestrovane
