#pragma once

#include "base/canvas.h"
#include "renderer/gl.h"

namespace kestrovane {

/// How a texture's texels are stored, and the form in which they are handed over.
struct TexelFormat {
    GLint internal;
    GLenum channels;
    GLenum type;
};

constexpr TexelFormat depthTexels{GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
constexpr TexelFormat colourTexels{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
constexpr TexelFormat coverageTexels{GL_R8, GL_RED, GL_UNSIGNED_BYTE};

/// A texture without contents, clamped to its edges. It is left bound.
GLuint createTexture(const GlFunctions& gl, PixelSize size, TexelFormat format, GLint filter);

enum class TargetKind {
    shadow, ///< Depth only, read by comparison.
    colour, ///< Colour and depth, read texel by texel.
};

/// A framebuffer and its textures. An empty size means that it does not exist.
struct RenderTarget {
    GLuint framebuffer = 0;
    GLuint depthTexture = 0;
    GLuint colourTexture = 0;
    PixelSize size;
};

/// Makes `target` anew unless it already has this size. After a failure it does not exist.
bool ensureRenderTarget(const GlFunctions& gl, RenderTarget& target, PixelSize size, TargetKind kind);

/// Deletes whatever exists of `target`.
void releaseRenderTarget(const GlFunctions& gl, RenderTarget& target);

} // namespace kestrovane
