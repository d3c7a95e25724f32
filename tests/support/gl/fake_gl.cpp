/*
 * Hands out OpenGL entry points by name, either from a fixed table of idle functions or from a
 * driver with some of its functions replaced. The replacements and their driver live in static
 * variables, which the returned loader reads at each lookup.
 */
#include "support/gl/fake_gl.h"

#include <algorithm>

namespace kestrovane {
namespace {

template <typename Answer, typename... Arguments>
void* idleLike(Answer (*)(Arguments...)) {
    // The parameter serves only to deduce the signature. `Answer()` yields zero or null, and
    // nothing for a void function.
    return reinterpret_cast<void*>(+[](Arguments...) { return Answer(); });
}

void agree(GLuint, GLenum, GLint* status) {
    *status = GL_TRUE;
}

/// Where doing nothing would read as a failure, the answer comes first.
const GlPatch idleFunctions[] = {
    glPatch("glCreateShader", [](GLenum) { return 1U; }),
    glPatch("glCreateProgram", [] { return 1U; }),
    glPatch("glGetShaderiv", agree),
    glPatch("glGetProgramiv", agree),
    glPatch("glCheckFramebufferStatus", [](GLenum) -> GLenum { return GL_FRAMEBUFFER_COMPLETE; }),
#define KESTROVANE_IDLE(name) {"gl" #name, idleLike(GlFunctions{}.name)},
    KESTROVANE_GL_FUNCTIONS(KESTROVANE_IDLE)
#undef KESTROVANE_IDLE
};

GlLoader patchedDriver = nullptr;
std::vector<GlPatch> activePatches;

} // namespace

void* idleGl(const char* name) {
    // The first match wins, so `glCreateShader` finds the entry that returns 1 ahead of any idle
    // one.
    const auto* const found = std::ranges::find(idleFunctions, name, &GlPatch::name);
    return found != std::end(idleFunctions) ? found->function : nullptr;
}

GlLoader patchedGl(GlLoader driver, std::vector<GlPatch> patches) {
    patchedDriver = driver;
    activePatches = std::move(patches);
    return [](const char* name) {
        const auto found = std::ranges::find(activePatches, name, &GlPatch::name);
        // A patch with a null function still counts as found, so the null is returned and the
        // driver is not asked.
        return found != activePatches.end() ? found->function : patchedDriver(name);
    };
}

} // namespace kestrovane
