/*
 * Creates textures and the framebuffers that hold them, and remakes a target when another size is
 * wanted. `ensureRenderTarget` releases the old objects, records the new size, builds, and
 * releases again if building failed, so a non-empty size stands for a finished target. The helpers
 * pass work along through GL's bindings: the framebuffer must be bound before a texture is
 * attached, and a new texture stays bound for further settings.
 */
#include "renderer/targets.h"

#include <cstdio>

namespace kestrovane {
namespace {

GLuint attachTexture(const GlFunctions& gl, GLenum attachment, PixelSize size, TexelFormat format, GLint filter) {
    const GLuint texture = createTexture(gl, size, format, filter);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

void attachShadowMap(const GlFunctions& gl, RenderTarget& target) {
    // Filtered comparisons blend the verdicts of four texels, which softens a shadow's edge for nothing.
    target.depthTexture = attachTexture(gl, GL_DEPTH_ATTACHMENT, target.size, depthTexels, GL_LINEAR);
    // Both settings go to whichever texture is bound, so they must follow `attachTexture` before
    // anything else is bound.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // There is no colour texture here, and OpenGL 3.3 calls a framebuffer incomplete if its draw
    // or read buffer names a missing attachment.
    gl.DrawBuffer(GL_NONE);
    gl.ReadBuffer(GL_NONE);
}

void attachDepthAndColour(const GlFunctions& gl, RenderTarget& target) {
    target.depthTexture = attachTexture(gl, GL_DEPTH_ATTACHMENT, target.size, depthTexels, GL_NEAREST);
    target.colourTexture = attachTexture(gl, GL_COLOR_ATTACHMENT0, target.size, colourTexels, GL_NEAREST);
}

bool createRenderTarget(const GlFunctions& gl, RenderTarget& target, TargetKind kind) {
    gl.GenFramebuffers(1, &target.framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (kind == TargetKind::shadow) {
        attachShadowMap(gl, target);
    } else {
        attachDepthAndColour(gl, target);
    }
    // Asked while the framebuffer is still bound, because the answer concerns the bound one.
    const GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.BindTexture(GL_TEXTURE_2D, 0);

    if (status != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "Dravik GL: %dx%d framebuffer incomplete (0x%04x)\n", target.size.width,
                     target.size.height, status);
        return false;
    }
    return checkGlError(gl, "framebuffer setup");
}

} // namespace

GLuint createTexture(const GlFunctions& gl, PixelSize size, TexelFormat format, GLint filter) {
    GLuint texture = 0;
    gl.GenTextures(1, &texture);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.TexImage2D(GL_TEXTURE_2D, 0, format.internal, size.width, size.height, 0, format.channels, format.type, nullptr);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, so `filter` must be
    // one that does without them.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool ensureRenderTarget(const GlFunctions& gl, RenderTarget& target, PixelSize size, TargetKind kind) {
    // Only the size is compared, so a target must be asked for with the same kind each time.
    if (target.size == size) {
        return true;
    }
    releaseRenderTarget(gl, target);
    target.size = size;
    const bool created = createRenderTarget(gl, target, kind);
    if (!created) {
        releaseRenderTarget(gl, target);
    }
    return created;
}

void releaseRenderTarget(const GlFunctions& gl, RenderTarget& target) {
    // GL skips the name 0, so this also suits a target that is half built or has no colour
    // texture.
    gl.DeleteFramebuffers(1, &target.framebuffer);
    gl.DeleteTextures(1, &target.colourTexture);
    gl.DeleteTextures(1, &target.depthTexture);
    target = {};
}

} // namespace kestrovane
