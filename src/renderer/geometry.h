#pragma once

#include "assets/meshes.h"
#include "renderer/batch.h"
#include "renderer/gl.h"
#include "renderer/view.h"

#include <span>

namespace kestrovane {

/// A vertex array and the buffers behind it.
struct VertexSource {
    GLuint array = 0;
    GLuint vertices = 0;  ///< Filled once.
    GLuint instances = 0; ///< Filled for every view; 0 where nothing is instanced.
};

/// The three things that are ever drawn.
struct Geometry {
    VertexSource meshes;
    VertexSource fullScreenTriangle;
    VertexSource overlayQuad;
};

/// Creates the arrays and buffers. A failure shows as a pending GL error.
void uploadGeometry(const GlFunctions& gl, Geometry& geometry, std::span<const MeshVertex> library);

/// Deletes whatever exists of `geometry`.
void releaseGeometry(const GlFunctions& gl, Geometry& geometry);

/// Hands the batch to the GPU, for any number of `drawInstances`.
void uploadInstances(const GlFunctions& gl, const Geometry& geometry, const InstanceBatch& batch);

/// Draws the uploaded batch with the current program, in one call for each span.
void drawInstances(const GlFunctions& gl, const Geometry& geometry, const InstanceBatch& batch);

/// Covers the viewport with the current program.
void drawFullScreen(const GlFunctions& gl, const Geometry& geometry);

/// Uploads the overlay and draws it with the current program, in one call.
void drawOverlayQuads(const GlFunctions& gl, const Geometry& geometry, std::span<const UiInstance> overlay);

} // namespace kestrovane
