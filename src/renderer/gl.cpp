/*
 * Fills the table of OpenGL entry points through the caller's loader, and turns a pending OpenGL
 * error into a message on stderr and a false result.
 */
#include "renderer/gl.h"

#include <cstdio>

namespace kestrovane {
namespace {

template <typename Function>
bool lookUp(Function& entry, const char* name, GlLoader loader) {
    entry = reinterpret_cast<Function>(loader(name));
    if (entry == nullptr) {
        std::fprintf(stderr, "Dravik GL: missing %s\n", name);
    }
    return entry != nullptr;
}

} // namespace

bool loadGlFunctions(GlFunctions& gl, GlLoader loader) {
#define KESTROVANE_GL_LOOK_UP(name) lookUp(gl.name, "gl" #name, loader)&&
    // Expands to lookUp calls joined by &&, with the closing true as the last operand.
    return KESTROVANE_GL_FUNCTIONS(KESTROVANE_GL_LOOK_UP) true;
#undef KESTROVANE_GL_LOOK_UP
}

bool checkGlError(const GlFunctions& gl, const char* step) {
    // Reading the error also clears it, so a later step is not blamed for it.
    const GLenum error = gl.GetError();
    if (error != GL_NO_ERROR) {
        std::fprintf(stderr, "Dravik GL: %s failed (0x%04x)\n", step, error);
    }
    return error == GL_NO_ERROR;
}

} // namespace kestrovane
