#pragma once

#include "renderer/gl.h"

namespace kestrovane {

/// A linked program and the uniforms that change with the view. A location of -1 means that it has no such uniform.
struct ProgramSlot {
    GLuint program = 0;
    GLint viewUniform = 0; ///< `scene[0]`, or the overlay's `view`.
    GLint lightSpaceUniform = 0;
};

/// In the order in which a view uses them.
struct Programs {
    ProgramSlot shadow;
    ProgramSlot terrain;
    ProgramSlot atmosphere;
    ProgramSlot composite;
    ProgramSlot overlay;
};

/// Compiles, links and configures the programs up to the first that fails. What was made stays to be released.
bool buildPrograms(const GlFunctions& gl, Programs& programs);

/// Deletes whatever exists of `programs`.
void releasePrograms(const GlFunctions& gl, Programs& programs);

} // namespace kestrovane
