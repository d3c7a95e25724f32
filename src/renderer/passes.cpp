/*
 * Draws one view as a chain of passes, each reading what an earlier one wrote. The shadow pass
 * fills a depth map, the scene and sky passes draw into the off-screen target with that map bound,
 * and the composite pass carries the result into the view's part of the window, where the overlay
 * goes on top. The passes share OpenGL's global state, so their order matters: texture unit 0 is
 * active between passes, and the scissor test is on just while drawing to the window.
 */
#include "renderer/passes.h"

#include "renderer/light_space.h"

namespace kestrovane {
namespace {

/// What the four scene programs read of a view.
struct SceneUniforms {
    SceneBlock block;
    glm::mat4 lightSpace;
};

void bindProgramUniforms(const GlFunctions& gl, const ProgramSlot& slot, const SceneUniforms& uniforms) {
    gl.UseProgram(slot.program);
    if (slot.viewUniform != -1) {
        // The upload starts at eye and spans the whole block, so eye must remain its first member
        // and the size a multiple of 16 bytes, one vec4.
        gl.Uniform4fv(slot.viewUniform, sizeof(SceneBlock) / sizeof(glm::vec4), &uniforms.block.eye.x);
    }
    if (slot.lightSpaceUniform != -1) {
        gl.UniformMatrix4fv(slot.lightSpaceUniform, 1, GL_FALSE, &uniforms.lightSpace[0].x);
    }
}

void enterTarget(const GlFunctions& gl, const RenderTarget& target, GLbitfield cleared) {
    gl.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl.Viewport(0, 0, target.size.width, target.size.height);
    // The scissor test must be off here, because it limits clearing as well as drawing. The
    // viewport does not.
    gl.Clear(cleared);
}

void enterWindow(const GlFunctions& gl, const ViewPlacement& placement) {
    const auto& [viewport, scissor, clearsWindow] = placement;
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clearing comes before the scissor test is enabled, so it reaches the whole window, margins
    // and gutters included. Later views must not repeat it, or they would wipe their predecessors.
    if (clearsWindow) {
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    gl.Viewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
    gl.Scissor(scissor.x, scissor.y, scissor.size.width, scissor.size.height);
    gl.Enable(GL_SCISSOR_TEST);
}

void leaveWindow(const GlFunctions& gl) {
    gl.Disable(GL_SCISSOR_TEST);
}

void shadowPass(const RendererState& renderer, const SceneUniforms& uniforms) {
    const GlFunctions& gl = renderer.gl;
    // The previous view may have ended with blending on, after an overlay, or with the depth test
    // off, after its composite.
    gl.Disable(GL_BLEND);
    gl.Enable(GL_DEPTH_TEST);
    enterTarget(gl, renderer.shadowTarget, GL_DEPTH_BUFFER_BIT);
    // Pushing the casters back a little keeps a lit surface from shadowing itself.
    gl.Enable(GL_POLYGON_OFFSET_FILL);
    gl.PolygonOffset(1.2F, 1.6F);
    bindProgramUniforms(gl, renderer.programs.shadow, uniforms);
    drawInstances(gl, renderer.geometry, renderer.batch);
    gl.Disable(GL_POLYGON_OFFSET_FILL);
}

void scenePass(const RendererState& renderer, const SceneUniforms& uniforms) {
    const GlFunctions& gl = renderer.gl;
    enterTarget(gl, renderer.offscreenTarget, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Goes to unit 0, where the terrain program's shadow sampler looks. The sky pass leaves it
    // bound.
    gl.BindTexture(GL_TEXTURE_2D, renderer.shadowTarget.depthTexture);
    bindProgramUniforms(gl, renderer.programs.terrain, uniforms);
    drawInstances(gl, renderer.geometry, renderer.batch);
}

/// The sky lies on the far plane, so the depth test spares it every pixel that the scene has covered.
void skyPass(const RendererState& renderer, const SceneUniforms& uniforms) {
    bindProgramUniforms(renderer.gl, renderer.programs.atmosphere, uniforms);
    drawFullScreen(renderer.gl, renderer.geometry);
}

void compositePass(const RendererState& renderer, const SceneUniforms& uniforms) {
    const GlFunctions& gl = renderer.gl;
    // The triangle has to cover the view whatever the window's depth buffer holds. With the test
    // off, no depth is written either, so the overlay still meets the cleared values.
    gl.Disable(GL_DEPTH_TEST);
    gl.BindTexture(GL_TEXTURE_2D, renderer.offscreenTarget.colourTexture);
    gl.ActiveTexture(GL_TEXTURE1);
    gl.BindTexture(GL_TEXTURE_2D, renderer.offscreenTarget.depthTexture);
    bindProgramUniforms(gl, renderer.programs.composite, uniforms);
    drawFullScreen(gl, renderer.geometry);
    // The next view draws into this texture, which must not then be bound for reading.
    gl.BindTexture(GL_TEXTURE_2D, 0);
    gl.ActiveTexture(GL_TEXTURE0);
}

void bindAtlas(RendererState& renderer, const AtlasPixels* changedPixels) {
    renderer.gl.BindTexture(GL_TEXTURE_2D, renderer.atlasTexture);
    // Null means that the texture keeps its earlier pixels. Otherwise the whole atlas is replaced,
    // and the flag lets later views draw an overlay without sending it again.
    if (changedPixels != nullptr) {
        renderer.gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlasSide, atlasSide, coverageTexels.channels,
                                  coverageTexels.type, changedPixels->data());
        renderer.atlasUploaded = true;
    }
}

void overlayPass(const RendererState& renderer, std::span<const UiInstance> overlay, PixelSize size) {
    const GlFunctions& gl = renderer.gl;
    const auto width = static_cast<float>(size.width);
    const auto height = static_cast<float>(size.height);
    gl.Enable(GL_DEPTH_TEST);
    gl.Enable(GL_BLEND);
    gl.UseProgram(renderer.programs.overlay.program);
    gl.Uniform4f(renderer.programs.overlay.viewUniform, width, height, canvasScale(width, height), 0);
    drawOverlayQuads(gl, renderer.geometry, overlay);
}

} // namespace

void setFixedState(const GlFunctions& gl) {
    for (const GLenum feature : {GL_FRAMEBUFFER_SRGB, GL_DITHER, GL_CULL_FACE, GL_SCISSOR_TEST}) {
        gl.Disable(feature);
    }
    // Depth is cleared to 1 and the sky lies at 1, so GL_LESS would reject it everywhere.
    gl.DepthFunc(GL_LEQUAL);
    gl.ClearColor(0.055F, 0.089F, 0.1F, 1);
    // Alpha has its own source factor so that an opaque target stays opaque: a source alpha of 0.5
    // over 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.ActiveTexture(GL_TEXTURE0);
}

void drawPasses(RendererState& renderer, const ViewDescription& view, const ViewPlacement& placement) {
    const SceneUniforms uniforms{view.block, computeLightSpace(view.block)};
    // One upload serves both the shadow pass and the scene pass.
    uploadInstances(renderer.gl, renderer.geometry, renderer.batch);
    shadowPass(renderer, uniforms);
    scenePass(renderer, uniforms);
    skyPass(renderer, uniforms);

    enterWindow(renderer.gl, placement);
    compositePass(renderer, uniforms);
    // Needed even without an overlay: it takes the off-screen colour texture off unit 0 before the
    // next view draws into that texture.
    bindAtlas(renderer, view.atlas);
    if (!view.overlay.empty()) {
        overlayPass(renderer, view.overlay, placement.viewport.size);
    }
    leaveWindow(renderer.gl);
}

} // namespace kestrovane
