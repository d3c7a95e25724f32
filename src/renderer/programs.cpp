/*
 * Builds the shader programs from a table of recipes and deletes them again. For each recipe,
 * buildProgram compiles two shaders from joined pieces of source, links them into the slot that
 * the recipe names, and then looks up uniforms and assigns texture units. A failure is reported on
 * stderr and stops the build, while programs already stored in their slots wait for
 * releasePrograms. The current program changes along the way.
 */
#include "renderer/programs.h"

#include "renderer/shaders.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace kestrovane {
namespace {

/// What a program is made of. Each shader is the preamble and its body; the vertex shader has `instanceText` between.
struct Recipe {
    const char* name;
    // A pointer to member, so that the same table can find the slot in whichever Programs object
    // is being built or released.
    ProgramSlot Programs::* slot;
    std::string_view preamble = shaders::scenePreamble;
    std::string_view instanceText = "";
    std::string_view vertexBody;
    std::string_view fragmentBody;
    const char* viewUniform = "scene[0]";
    // The first null ends the list, so units are filled from 0 without gaps. For the composite
    // program, "colors" reads unit 0 and "depths" unit 1, which is how its pass binds them.
    std::array<const char*, 2> samplers{}; ///< By texture unit.
};

constexpr Recipe recipes[] = {
    {.name = "shadow",
     .slot = &Programs::shadow,
     .instanceText = shaders::instance,
     .vertexBody = shaders::shadowVertex,
     .fragmentBody = shaders::shadowFragment},
    {.name = "terrain",
     .slot = &Programs::terrain,
     .instanceText = shaders::instance,
     .vertexBody = shaders::terrainVertex,
     .fragmentBody = shaders::terrainFragment,
     .samplers = {"shadows"}},
    {.name = "atmosphere",
     .slot = &Programs::atmosphere,
     .vertexBody = shaders::fullScreenVertex,
     .fragmentBody = shaders::atmosphereFragment},
    {.name = "composite",
     .slot = &Programs::composite,
     .vertexBody = shaders::fullScreenVertex,
     .fragmentBody = shaders::compositeFragment,
     .samplers = {"colors", "depths"}},
    {.name = "overlay",
     .slot = &Programs::overlay,
     .preamble = shaders::overlayPreamble,
     .vertexBody = shaders::overlayVertex,
     .fragmentBody = shaders::overlayFragment,
     .viewUniform = "view",
     .samplers = {"atlas"}},
};

/// Reports that `stage` of a program failed, with the driver's log of `object` when there is one.
void reportFailure(const Recipe& recipe, const char* stage, GLuint object, PFNGLGETSHADERINFOLOGPROC readLog) {
    // Zeroed, so that an empty line is printed when there is no object to ask. A log longer than
    // 4095 characters is cut off.
    std::array<char, 4096> log{};
    if (object != 0) {
        readLog(object, log.size(), nullptr, log.data());
    }
    std::fprintf(stderr, "Dravik GL: %s %s failed\n%s\n", recipe.name, stage, log.data());
}

/// 0 after a failure.
GLuint compileShader(const GlFunctions& gl, const Recipe& recipe, GLenum type) {
    const GLuint shader = gl.CreateShader(type);
    if (shader == 0) {
        std::fprintf(stderr, "Dravik GL: cannot create %s shader\n", recipe.name);
        return 0;
    }
    const bool isVertex = type == GL_VERTEX_SHADER;
    // OpenGL joins the parts in this order, so the preamble comes first in both stages. A fragment
    // shader gets an empty middle part.
    const std::array<std::string_view, 3> parts{recipe.preamble, isVertex ? recipe.instanceText : "",
                                                isVertex ? recipe.vertexBody : recipe.fragmentBody};
    std::array<const GLchar*, parts.size()> texts{};
    std::array<GLint, parts.size()> lengths{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        texts[i] = parts[i].data();
        // Explicit lengths are passed because a string_view need not end in a null character.
        lengths[i] = static_cast<GLint>(parts[i].size());
    }
    gl.ShaderSource(shader, texts.size(), texts.data(), lengths.data());
    gl.CompileShader(shader);

    GLint compiled = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        reportFailure(recipe, isVertex ? "vertex" : "fragment", shader, gl.GetShaderInfoLog);
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool linkProgram(const GlFunctions& gl, const Recipe& recipe, ProgramSlot& slot, GLuint vertex, GLuint fragment) {
    GLint linked = GL_FALSE;
    // Stored before the outcome is known, so that releasePrograms can also delete a program that
    // failed to link.
    slot.program = gl.CreateProgram();
    if (slot.program != 0) {
        gl.AttachShader(slot.program, vertex);
        gl.AttachShader(slot.program, fragment);
        gl.LinkProgram(slot.program);
        gl.GetProgramiv(slot.program, GL_LINK_STATUS, &linked);
    }
    if (linked == GL_FALSE) {
        reportFailure(recipe, "link", slot.program, gl.GetProgramInfoLog);
    }
    return linked != GL_FALSE;
}

bool configureProgram(const GlFunctions& gl, const Recipe& recipe, ProgramSlot& slot) {
    slot.viewUniform = gl.GetUniformLocation(slot.program, recipe.viewUniform);
    slot.lightSpaceUniform = gl.GetUniformLocation(slot.program, "lightSpace");
    // glUniform calls act on the current program, so this must precede the sampler assignments.
    // The values stay with the program, and later passes need not set them again.
    gl.UseProgram(slot.program);
    for (std::size_t unit = 0; unit < recipe.samplers.size() && recipe.samplers[unit] != nullptr; ++unit) {
        // A name that the linked program lacks yields -1, which glUniform1i silently ignores.
        gl.Uniform1i(gl.GetUniformLocation(slot.program, recipe.samplers[unit]), static_cast<GLint>(unit));
    }
    // Programs without this uniform are skipped. The others get their value once, as it does not
    // depend on the view.
    if (const GLint markerCamera = gl.GetUniformLocation(slot.program, "cam"); markerCamera != -1) {
        gl.Uniform4f(markerCamera, 420, 408, 250, 0.37F);
    }
    return checkGlError(gl, recipe.name);
}

bool buildProgram(const GlFunctions& gl, const Recipe& recipe, ProgramSlot& slot) {
    const GLuint vertex = compileShader(gl, recipe, GL_VERTEX_SHADER);
    // A failed vertex shader skips the fragment shader, and a failure of either skips the link.
    const GLuint fragment = vertex != 0 ? compileShader(gl, recipe, GL_FRAGMENT_SHADER) : 0;
    const bool linked = fragment != 0 && linkProgram(gl, recipe, slot, vertex, fragment);
    // A program keeps its shaders alive for as long as it needs them, and deleting 0 does nothing.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    return linked && configureProgram(gl, recipe, slot);
}

} // namespace

bool buildPrograms(const GlFunctions& gl, Programs& programs) {
    // all_of stops at the first false, so recipes after a failed one are not tried and their slots
    // keep a program of 0.
    return std::ranges::all_of(recipes,
                               [&](const Recipe& recipe) { return buildProgram(gl, recipe, programs.*recipe.slot); });
}

void releasePrograms(const GlFunctions& gl, Programs& programs) {
    for (const Recipe& recipe : recipes) {
        if (const GLuint program = (programs.*recipe.slot).program; program != 0) {
            gl.DeleteProgram(program);
        }
    }
    // Clears the stored names, so a second release finds nothing to delete.
    programs = {};
}

} // namespace kestrovane
