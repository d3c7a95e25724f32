#pragma once

#include "renderer/gl.h"

#include <string_view>
#include <vector>

namespace kestrovane {

/// The loader of a driver that agrees to everything and does nothing. It needs no display and never allocates, so
/// what is counted or timed over it is the game's alone.
void* idleGl(const char* name);

/// An entry point to offer in place of the driver's.
struct GlPatch {
    std::string_view name;
    void* function = nullptr; ///< Null makes the entry point go missing.
};

/// `glPatch("glCreateShader", [](GLenum) { return 0U; })`
template <typename Lambda>
GlPatch glPatch(std::string_view name, Lambda replacement) {
    return {name, reinterpret_cast<void*>(+replacement)};
}

/// `driver` with some entry points replaced. A loader has no state of its own, so the next call ends this one.
GlLoader patchedGl(GlLoader driver, std::vector<GlPatch> patches);

} // namespace kestrovane
