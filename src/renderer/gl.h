#pragma once

// Left undefined, APIENTRY makes this header pull in all of <windows.h> for a calling convention that x86-64 does not
// have. The prototypes only lend their types to the table below; nothing links against them.
#pragma push_macro("APIENTRY")
#undef APIENTRY
#define APIENTRY
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#pragma pop_macro("APIENTRY")

namespace kestrovane {

/// Finds an OpenGL entry point of the current context by its name, or yields null.
using GlLoader = void* (*)(const char* name);

// clang-format off
#define KESTROVANE_GL_FUNCTIONS(X)                                                                                     \
    X(GetError) X(Enable) X(Disable) X(DepthFunc) X(PolygonOffset) X(BlendFuncSeparate)                                \
    X(Clear) X(ClearColor) X(Viewport)                                                                                 \
    X(CreateShader) X(ShaderSource) X(CompileShader) X(GetShaderiv) X(GetShaderInfoLog) X(DeleteShader)                \
    X(CreateProgram) X(AttachShader) X(LinkProgram) X(GetProgramiv) X(GetProgramInfoLog) X(DeleteProgram)              \
    X(UseProgram) X(GetUniformLocation) X(Uniform1i) X(Uniform4f) X(Uniform4fv) X(UniformMatrix4fv)                    \
    X(GenVertexArrays) X(BindVertexArray) X(DeleteVertexArrays)                                                        \
    X(EnableVertexAttribArray) X(VertexAttribPointer) X(VertexAttribIPointer) X(VertexAttribDivisor)                   \
    X(GenBuffers) X(BindBuffer) X(BufferData) X(DeleteBuffers)                                                         \
    X(GenFramebuffers) X(BindFramebuffer) X(DeleteFramebuffers) X(FramebufferTexture2D) X(CheckFramebufferStatus)      \
    X(ReadBuffer) X(DrawBuffer)                                                                                        \
    X(GenTextures) X(BindTexture) X(ActiveTexture) X(TexImage2D) X(TexParameteri) X(TexSubImage2D) X(DeleteTextures)   \
    X(DrawArrays) X(DrawArraysInstanced) X(Scissor)
// clang-format on

/// Every entry point the renderer calls: `gl.Clear` is glClear.
struct GlFunctions {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name being declared
#define KESTROVANE_GL_MEMBER(name) decltype(&gl##name) name = nullptr;
    KESTROVANE_GL_FUNCTIONS(KESTROVANE_GL_MEMBER)
#undef KESTROVANE_GL_MEMBER
};

/// Fills the table in order. The first entry point that is missing is reported and ends the search.
bool loadGlFunctions(GlFunctions& gl, GlLoader loader);

/// False when an error is pending, which is then reported as the failure of `step`.
bool checkGlError(const GlFunctions& gl, const char* step);

} // namespace kestrovane
