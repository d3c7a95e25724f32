#include "renderer/small_world.h"
#include "support/gl/fake_gl.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

namespace kestrovane {
namespace {

/// Every shader as the renderer hands it to a driver: a vertex and a fragment shader for each program.
std::vector<std::string> assembledShaders() {
    static std::vector<std::string> shaders;
    const GlPatch recorder =
        glPatch("glShaderSource", [](GLuint, GLsizei count, const GLchar* const* texts, const GLint*) {
            shaders.emplace_back();
            for (const GLchar* text : std::span(texts, count)) {
                shaders.back() += text;
            }
        });
    EXPECT_TRUE(initRenderer(*std::make_unique<RendererState>(), patchedGl(idleGl, {recorder}), smallLibrary()));
    return std::exchange(shaders, {});
}

// The software driver of the other tests forgives more than a graphics card's does.
TEST(Shaders, AreStrictGlsl330Core) {
    const std::vector<std::string> shaders = assembledShaders();
    ASSERT_EQ(shaders.size(), 10U);
    const std::string stem = testing::TempDir() + "kestrovane-shader-" + std::to_string(getpid());
    const std::string vertex = stem + ".vert";
    const std::string fragment = stem + ".frag";

    for (std::size_t i = 0; i < shaders.size(); i += 2) {
        EXPECT_TRUE(shaders[i].starts_with("#version 330 core\n"));
        std::ofstream(vertex) << shaders[i];
        std::ofstream(fragment) << shaders[i + 1];
        EXPECT_EQ(std::system(("glslangValidator -l '" + vertex + "' '" + fragment + "'").c_str()), 0)
            << "program " << i / 2;
    }
    std::filesystem::remove(vertex);
    std::filesystem::remove(fragment);
}

} // namespace
} // namespace kestrovane
