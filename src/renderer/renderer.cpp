/*
 * Runs the renderer's life cycle: initRenderer loads OpenGL and creates the lasting objects,
 * renderViews draws one view per call, and shutdownRenderer frees everything and resets the state.
 * Two flags guide this: initialised means that the function table is complete and may be used for
 * cleanup, and ready means that drawing is allowed. The OpenGL context has to be current in all
 * three. For a split window, call renderViews once for each index, beginning with 0, because that
 * view clears the window.
 */
#include "renderer/renderer.h"

#include "renderer/light_space.h"
#include "renderer/passes.h"
#include "renderer/placement.h"

#include <cstdio>

namespace kestrovane {
namespace {

bool createObjects(RendererState& renderer, std::span<const MeshVertex> library) {
    const GlFunctions& gl = renderer.gl;
    if (!buildPrograms(gl, renderer.programs)) {
        return false;
    }
    setFixedState(gl);
    renderer.atlasTexture = createTexture(gl, {atlasSide, atlasSide}, coverageTexels, GL_LINEAR);
    uploadGeometry(gl, renderer.geometry, library);
    // The error check comes first, so a failed upload is reported under its own name and the
    // shadow target is not attempted.
    return checkGlError(gl, "geometry upload") &&
           ensureRenderTarget(gl, renderer.shadowTarget, {shadowMapSide, shadowMapSide}, TargetKind::shadow);
}

bool initRendererCore(RendererState& renderer, GlLoader loader, std::span<const MeshVertex> library) {
    // The library is a plain list of triangles: 9 vertices pass, while 0 or 10 are refused.
    if (library.empty() || library.size() % 3 != 0) {
        std::fputs("Dravik GL: missing loader or malformed triangle data\n", stderr);
        return false;
    }
    renderer.libraryVertexCount = library.size();
    // Set before any object exists, so that a failure in createObjects still leads
    // shutdownRenderer to release what was made.
    renderer.initialised = loadGlFunctions(renderer.gl, loader);
    return renderer.initialised && createObjects(renderer, library);
}

void releaseObjects(RendererState& renderer) {
    const GlFunctions& gl = renderer.gl;
    // OpenGL puts off deleting a program while it is current, so it is unbound first.
    gl.UseProgram(0);
    gl.BindVertexArray(0);
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    releaseRenderTarget(gl, renderer.shadowTarget);
    releaseRenderTarget(gl, renderer.offscreenTarget);
    gl.DeleteTextures(1, &renderer.atlasTexture);
    releaseGeometry(gl, renderer.geometry);
    releasePrograms(gl, renderer.programs);
}

bool isDrawable(const RendererState& renderer, PixelSize drawable, const ViewDescription& view) {
    const bool withinLimits = view.instances.size() <= maxSceneInstances && view.overlay.size() <= maxUiInstances;
    // An overlay needs atlas pixels, either sent with this view or uploaded by an earlier one.
    // Without an overlay, a missing atlas is no obstacle.
    const bool hasAtlas = view.atlas != nullptr || renderer.atlasUploaded;
    return renderer.ready && !drawable.empty() && withinLimits && (hasAtlas || view.overlay.empty());
}

/// How a failure is worded, which tells a player's report of a split screen from that of a single view.
struct Wording {
    const char* source;
    const char* frame;
};

constexpr Wording wordingFor(int viewCount) {
    return viewCount == 1 ? Wording{"Dravik GL", "frame"} : Wording{"Kestrovane GL", "split frame"};
}

} // namespace

bool initRenderer(RendererState& renderer, GlLoader loader, std::span<const MeshVertex> library) {
    // Makes a repeated call start afresh instead of leaking the earlier objects.
    shutdownRenderer(renderer);
    if (loader == nullptr || loader("glScissor") == nullptr) {
        std::fputs("Kestrovane GL: missing glScissor\n", stderr);
        return false;
    }
    renderer.ready = initRendererCore(renderer, loader, library);
    if (!renderer.ready) {
        shutdownRenderer(renderer);
    }
    return renderer.ready;
}

bool renderViews(RendererState& renderer, PixelSize drawable, const ViewDescription& view, int viewIndex,
                 int viewCount) {
    // A viewCount of 0 or less fails here too, since no index from 0 up lies below it.
    if (viewIndex < 0 || viewIndex >= viewCount || viewCount > maxViews) {
        return false;
    }
    const Wording wording = wordingFor(viewCount);
    if (!isDrawable(renderer, drawable, view)) {
        std::fprintf(stderr, "%s: invalid frame (%dx%d, %zu objects, %zu UI entries)\n", wording.source, drawable.width,
                     drawable.height, view.instances.size(), view.overlay.size());
        return false;
    }
    const ViewPlacement placement = placeView(drawable, viewIndex, viewCount);
    const PixelSize size = placement.viewport.size;
    // A tiny window can leave a view without pixels: 1x1 split in two gives each a height of 1 / 2
    // = 0. Views of one window share their size, so they can take turns with one target.
    if (size.empty() || !ensureRenderTarget(renderer.gl, renderer.offscreenTarget, size, TargetKind::colour)) {
        return false;
    }
    // Done before any drawing, so a view with a bad instance leaves the window untouched.
    if (!batchInstances(renderer.batch, view.instances, renderer.libraryVertexCount)) {
        std::fprintf(stderr, "%s: out-of-range triangle span\n", wording.source);
        return false;
    }
    drawPasses(renderer, view, placement);
    // The view has been drawn by now, so false reports an error but does not undo the drawing.
    return checkGlError(renderer.gl, wording.frame);
}

void shutdownRenderer(RendererState& renderer) {
    // Releasing goes through the function table, which may hold null pointers unless loading
    // succeeded. A renderer that was never set up is just reset.
    if (renderer.initialised) {
        releaseObjects(renderer);
    }
    renderer = {};
}

} // namespace kestrovane
