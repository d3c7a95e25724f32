#pragma once

#include "assets/meshes.h"
#include "base/canvas.h"
#include "renderer/batch.h"
#include "renderer/geometry.h"
#include "renderer/gl.h"
#include "renderer/programs.h"
#include "renderer/targets.h"
#include "renderer/view.h"

#include <span>

// Draws view descriptions with OpenGL 3.3 core. Every call belongs on the thread whose context is current, allocates
// nothing, and answers a failure with one message on standard error and false.

namespace kestrovane {

/// All that the renderer owns. It starts empty, and `shutdownRenderer` leaves it so again.
struct RendererState {
    bool initialised = false; ///< `gl` is complete, so there may be objects to release.
    bool ready = false;       ///< Every object exists.
    bool atlasUploaded = false;
    std::size_t libraryVertexCount = 0;
    GlFunctions gl;
    Programs programs;
    Geometry geometry;
    GLuint atlasTexture = 0;
    RenderTarget shadowTarget;
    RenderTarget offscreenTarget; ///< The size of the view last drawn.
    InstanceBatch batch;
};

/// Builds the programs and uploads `library`, which must hold whole triangles. A failure leaves no GL object behind.
bool initRenderer(RendererState& renderer, GlLoader loader, std::span<const MeshVertex> library);

/// Draws one of a frame's one to four views into its part of the window. View 0 clears the window and so comes first.
/// A view that has no place in the window fails without a message.
bool renderViews(RendererState& renderer, PixelSize drawable, const ViewDescription& view, int viewIndex,
                 int viewCount);

/// Releases every GL object, so the context must still exist. Harmless on a renderer that is not set up.
void shutdownRenderer(RendererState& renderer);

} // namespace kestrovane
