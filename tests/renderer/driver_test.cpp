/*
 * Feeds the renderer patched GL functions and invalid arguments, and checks its messages, its
 * clean-up and its cost. Functions are replaced in two ways: through the loader handed to
 * initRenderer, to make set-up fail, or directly in renderer->gl afterwards, to make a frame fail
 * or to record its calls. Failures are read from standard error, and leaks are found by asking the
 * real driver which object names exist.
 */
#include "renderer/small_world.h"
#include "support/allocation_counter.h"
#include "support/gl/fake_gl.h"
#include "support/gl/test_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

// What the renderer asks of the driver, and how it takes the driver's failures and its caller's mistakes.

namespace kestrovane {
namespace {

constexpr PixelSize small{64, 40};

/// Counts the objects of every kind that the real driver holds. It hands out small names.
int liveGlObjects() {
    int count = 0;
    for (const char* test :
         {"glIsShader", "glIsProgram", "glIsTexture", "glIsBuffer", "glIsVertexArray", "glIsFramebuffer"}) {
        // All six queries take a name and return a GLboolean, so one pointer type serves them, and
        // adding the result adds one for each live object.
        const auto exists = realGlFunction<PFNGLISTEXTUREPROC>(test);
        for (GLuint name = 1; name < 1000; ++name) {
            count += exists(name);
        }
    }
    return count;
}

// Leaves GL_INVALID_ENUM, 0x0500, pending in the real context, for the renderer's next error check
// to find. Patches call this in place of the function they stand for.
void raiseInvalidEnum() {
    realGlFunction<PFNGLENABLEPROC>("glEnable")(0);
}

/// Makes the real compiler refuse the one shader whose body holds `word`.
GlPatch breakShaderWith(const char* word) {
    // The replacement captures nothing, so the word has to live in a static. A later call changes
    // it for patches made earlier too, so use one such patch at a time.
    static const char* brokenWord = nullptr;
    brokenWord = word;
    return glPatch("glShaderSource", [](GLuint shader, GLsizei, const GLchar* const* texts, const GLint* lengths) {
        // Relies on the renderer passing its source in three pieces with explicit lengths, the
        // third being the body. A renderer that split its source differently would break this
        // patch.
        const std::string_view body(texts[2], static_cast<std::size_t>(lengths[2]));
        const bool broken = body.find(brokenWord) != std::string_view::npos;
        const GLchar* const sources[] = {texts[0], texts[1], texts[2], broken ? "#error sabotaged\n" : ""};
        const GLint sizes[] = {lengths[0], lengths[1], lengths[2], -1}; // the last one ends at its zero
        realGlFunction<PFNGLSHADERSOURCEPROC>("glShaderSource")(shader, 4, sources, sizes);
    });
}

/// What `work`, which must fail, writes to standard error.
template <typename Work>
std::string complaintOf(Work work) {
    // The capture has to end before the result is chosen, whether or not the work succeeded. A
    // success yields a text that matches no expected message, so the comparison fails and says
    // why.
    testing::internal::CaptureStderr();
    const bool succeeded = work();
    const std::string complaint = testing::internal::GetCapturedStderr();
    return succeeded ? "(it succeeded)" : complaint;
}

class Driver : public testing::Test {
protected:
    void SetUp() override { realGl(); }
    void TearDown() override { shutdownRenderer(*renderer); }

    bool start(std::vector<GlPatch> patches = {}) {
        return initRenderer(*renderer, patchedGl(realGl(), std::move(patches)), smallLibrary());
    }

    // By default the view is the whole window, number 0 of 1.
    std::string complaintOfView(PixelSize drawable, const ViewDescription& view, int index = 0, int count = 1) {
        return complaintOf([&] { return renderViews(*renderer, drawable, view, index, count); });
    }

    std::unique_ptr<RendererState> renderer = std::make_unique<RendererState>();
    std::unique_ptr<AtlasPixels> atlas = std::make_unique<AtlasPixels>();
    const SceneBlock block = levelCamera();
};

TEST_F(Driver, AFailedSetUpSaysWhyAndLeavesNothingBehind) {
    // A patch with just a name makes that function missing. The others replace a function by one
    // that returns 0, raises an error or does nothing, and each stops set-up at a different stage.
    // An attach call that does nothing leaves the framebuffer without its texture, which the
    // driver reports as incomplete.
    const struct {
        GlPatch patch;
        const char* line;
    } cases[] = {
        {{"glScissor"}, "Kestrovane GL: missing glScissor\n"},
        {{"glGetError"}, "Dravik GL: missing glGetError\n"},
        {{"glDrawArraysInstanced"}, "Dravik GL: missing glDrawArraysInstanced\n"},
        {glPatch("glCreateShader", [](GLenum) { return 0U; }), "Dravik GL: cannot create shadow shader\n"},
        {glPatch("glCreateProgram", [] { return 0U; }), "Dravik GL: shadow link failed\n\n"},
        {glPatch("glUniform1i", [](GLint, GLint) { raiseInvalidEnum(); }), "Dravik GL: terrain failed (0x0500)\n"},
        {glPatch("glVertexAttribDivisor", [](GLuint, GLuint) { raiseInvalidEnum(); }),
         "Dravik GL: geometry upload failed (0x0500)\n"},
        {glPatch("glReadBuffer", [](GLenum) { raiseInvalidEnum(); }), "Dravik GL: framebuffer setup failed (0x0500)\n"},
        {glPatch("glFramebufferTexture2D", [](GLenum, GLenum, GLenum, GLuint, GLint) {}),
         "Dravik GL: 2048x2048 framebuffer incomplete (0x8cd7)\n"},
    };
    // The same renderer goes through each failure in turn, so each set-up also has to cope with
    // what the previous one left in the state.
    for (const auto& each : cases) {
        EXPECT_EQ(complaintOf([&] { return start({each.patch}); }), each.line);
        EXPECT_EQ(liveGlObjects(), 0) << each.line;
    }
    EXPECT_EQ(complaintOf([&] { return initRenderer(*renderer, nullptr, smallLibrary()); }), cases[0].line);
    // None of these counts is a positive multiple of three, so they do not make whole triangles.
    for (const std::size_t vertices : {0, 2, 4}) {
        EXPECT_EQ(complaintOf([&] { return initRenderer(*renderer, realGl(), smallLibrary().first(vertices)); }),
                  "Dravik GL: missing loader or malformed triangle data\n");
    }
}

TEST_F(Driver, ARefusedShaderIsReportedWithTheDriversLog) {
    // The driver's own wording varies, so just the renderer's line is compared exactly, at the
    // start; the log need only contain the given words.
    const auto expectRefusal = [&](GlPatch patch, std::string_view line, std::string_view logged) {
        const std::string complaint = complaintOf([&] { return start({patch}); });
        EXPECT_TRUE(complaint.starts_with(line) && complaint.find(logged) != std::string::npos) << complaint;
        EXPECT_EQ(liveGlObjects(), 0) << line;
    };
    expectRefusal(breakShaderWith("out vec3 albedo"), "Dravik GL: terrain vertex failed\n", "sabotaged");
    expectRefusal(breakShaderWith("sampler2D atlas"), "Dravik GL: overlay fragment failed\n", "sabotaged");
    // With no shader attached the real linker fails by itself, and its log is what has to be
    // passed on.
    expectRefusal(glPatch("glAttachShader", [](GLuint, GLuint) {}), "Dravik GL: shadow link failed\n", "no shaders");
}

TEST_F(Driver, NothingOutlivesAResizeASecondSetUpOrShutdown) {
    ASSERT_TRUE(start() && renderViews(*renderer, small, {block}, 0, 1));
    const int inUse = liveGlObjects();
    EXPECT_GT(inUse, 0);
    // Starts again without a shutdown, then goes from one view to four, which need smaller
    // targets. If either step failed to free what it replaced, the count would exceed inUse.
    ASSERT_TRUE(start() && renderViews(*renderer, small, {block}, 0, 1) &&
                renderViews(*renderer, small, {block}, 0, 4));
    EXPECT_EQ(liveGlObjects(), inUse);
    shutdownRenderer(*renderer);
    EXPECT_EQ(liveGlObjects(), 0);
    // The size and counts are valid here; the frame is refused because the renderer has been shut
    // down.
    EXPECT_EQ(complaintOfView(small, {block}), "Dravik GL: invalid frame (64x40, 0 objects, 0 UI entries)\n");
}

TEST_F(Driver, AnInvalidFrameIsRefused) {
    ASSERT_TRUE(start());
    // One more than the limits: 1400 objects and 4096 overlay entries are still accepted below,
    // 1401 and 4097 are not.
    const std::vector<SceneInstance> instances(1401, floorAt({0, 0, -5}, 0.1F));
    const std::vector<UiInstance> overlay(4097);
    const auto mostInstances = std::span(instances).first(1400);
    const auto mostOverlay = std::span(overlay).first(4096);

    EXPECT_EQ(complaintOfView({64, 0}, {block}), "Dravik GL: invalid frame (64x0, 0 objects, 0 UI entries)\n");
    EXPECT_EQ(complaintOfView(small, {block, instances}, 1, 2),
              "Kestrovane GL: invalid frame (64x40, 1401 objects, 0 UI entries)\n");
    EXPECT_EQ(complaintOfView(small, {block, {}, overlay, atlas.get()}),
              "Dravik GL: invalid frame (64x40, 0 objects, 4097 UI entries)\n");
    // The count is allowed, but no atlas has been handed over yet, so an overlay cannot be drawn.
    // Once one has been uploaded, later frames may pass null.
    EXPECT_EQ(complaintOfView(small, {block, {}, mostOverlay, nullptr}),
              "Dravik GL: invalid frame (64x40, 0 objects, 4096 UI entries)\n");
    EXPECT_TRUE(renderViews(*renderer, small, {block, mostInstances, mostOverlay, atlas.get()}, 0, 1));

    // The index must lie in 0 to count - 1 and the count in 1 to 4; otherwise the call fails
    // silently. The instances are still one too many, so the silence also shows that the view
    // numbers are checked before the frame.
    for (const auto& [index, count] : {std::pair{-1, 2}, {2, 2}, {0, 0}, {0, 5}}) {
        EXPECT_EQ(complaintOfView(small, {block, instances}, index, count), "") << index << " of " << count;
    }
    // The gutter between split views takes both pixels of each side, which leaves a quarter with
    // no area.
    EXPECT_EQ(complaintOfView({2, 2}, {block}, 0, 4), "");
}

TEST_F(Driver, ASpanOutsideTheLibrarysTrianglesDrawsNothing) {
    // The patched clear turns any drawing into a test failure, so the spans have to be checked
    // before the frame begins.
    ASSERT_TRUE(start({glPatch("glClear", [](GLbitfield) { ADD_FAILURE() << "it began to draw"; })}));
    // Empty, not whole triangles, negative, past the end (39 + 6 = 45), not a number, infinite, or
    // too large for a 32-bit integer. NaN compares false with everything, so a check written as
    // "reject if greater" would let it through.
    const std::pair<float, float> spans[] = {{0, 0},  {0, 4},   {0, 3.5F}, {0.5F, 3},     {-3, 6},     {3, -3},
                                             {39, 6}, {NAN, 3}, {0, NAN},  {0, INFINITY}, {0x1p32F, 3}};
    for (const auto& [first, count] : spans) {
        // The bad span comes second, behind a valid floor, so checking just the first instance
        // would not be enough.
        const SceneInstance instances[] = {floorAt({}, 1), {.firstVertex = first, .vertexCount = count}};
        EXPECT_EQ(complaintOfView(small, {block, instances}), "Dravik GL: out-of-range triangle span\n")
            << first << " + " << count;
        EXPECT_EQ(complaintOfView(small, {block, instances}, 0, 2), "Kestrovane GL: out-of-range triangle span\n");
    }
}

TEST_F(Driver, AFailureWhileDrawingIsReportedAndTheNextFrameDrawn) {
    ASSERT_TRUE(start());
    // Kept so that the working functions can be put back without a new set-up, which would hide
    // any damage the failed frames had done.
    const GlFunctions sound = renderer->gl;

    renderer->gl.DrawArrays = [](GLenum, GLint, GLsizei) { raiseInvalidEnum(); };
    EXPECT_EQ(complaintOfView(small, {block}, 0, 2), "Dravik GL: split frame failed (0x0500)\n");
    EXPECT_EQ(complaintOfView(small, {block}), "Dravik GL: frame failed (0x0500)\n");
    // Four views of a 64x40 window need targets of 32x20, so new framebuffers are built here and
    // the attach call that does nothing is reached.
    renderer->gl.FramebufferTexture2D = [](GLenum, GLenum, GLenum, GLuint, GLint) {};
    EXPECT_EQ(complaintOfView(small, {block}, 0, 4), "Dravik GL: 32x20 framebuffer incomplete (0x8cd7)\n");

    // The same renderer has to recover: the targets that failed a moment ago must be built now
    // rather than taken for ready.
    renderer->gl = sound;
    EXPECT_TRUE(renderViews(*renderer, small, {block}, 0, 4));
}

/// Two meshes in five instances, and three overlay elements.
class Cost : public testing::Test {
protected:
    // The atlas goes with view 0 alone, and the views stop at the first that fails.
    bool drawFourViews(const AtlasPixels* pixels) {
        return std::ranges::all_of(std::array{0, 1, 2, 3}, [&](int index) {
            return renderViews(*renderer, small, {block, instances, overlay, index == 0 ? pixels : nullptr}, index, 4);
        });
    }

    std::unique_ptr<RendererState> renderer = std::make_unique<RendererState>();
    std::unique_ptr<AtlasPixels> atlas = std::make_unique<AtlasPixels>();
    const SceneBlock block = levelCamera();
    const SceneInstance cube = cubeAt({}, {1, 1, 1});
    // Cubes and floors alternate, so drawing each mesh once takes grouping by mesh and not merely
    // joining neighbours.
    const SceneInstance instances[5] = {cube, floorAt({}, 1), cube, floorAt({}, 2), cube};
    const UiInstance overlay[3] = {};
};

TEST_F(Cost, AViewIsTwoUploadsAndOneDrawPerMeshAndPass) {
    // The recording functions capture nothing, so they write to a static. It outlives the test,
    // hence the clearing before each recording.
    static std::string calls;
    ASSERT_TRUE(initRenderer(*renderer, idleGl, smallLibrary()));
    GlFunctions& gl = renderer->gl;
    gl.TexImage2D = [](auto...) { calls += "new texture, "; };
    gl.TexSubImage2D = [](auto...) { calls += "atlas, "; };
    gl.BufferData = [](GLenum, GLsizeiptr bytes, auto...) { calls += std::to_string(bytes) + " bytes, "; };
    gl.DrawArrays = [](auto...) { calls += "screen, "; };
    gl.DrawArraysInstanced = [](GLenum, GLint, GLsizei vertices, GLsizei copies) {
        calls += std::to_string(copies) + "x" + std::to_string(vertices) + ", ";
    };

    // Five instances of 80 bytes make 400. Then three cubes of 36 vertices and two floors of 6 are
    // drawn in each of two passes, followed by two full-screen draws.
    const std::string scene = "400 bytes, 3x36, 2x6, 3x36, 2x6, screen, screen, ";
    // Three elements of 128 bytes make 384, drawn as three copies of a four-cornered quad.
    const std::string quads = "384 bytes, 3x4, ";
    const std::string view = scene + quads;
    calls.clear();
    ASSERT_TRUE(drawFourViews(atlas.get()));
    // Textures are created for the first view alone, since the other three have its size; the
    // atlas is uploaded once, between the scene and the overlay.
    EXPECT_EQ(calls, "new texture, new texture, " + scene + "atlas, " + quads + view + view + view);
    calls.clear();
    ASSERT_TRUE(drawFourViews(nullptr));
    // The second frame of the same size creates no texture, and without new pixels it uploads no
    // atlas.
    EXPECT_EQ(calls, view + view + view + view);
}

TEST_F(Cost, NothingIsAllocated) {
    // Fetched beforehand so that building the library is not counted. The renderer and atlas are
    // likewise allocated by the fixture, outside the measured work.
    const std::span<const MeshVertex> library = smallLibrary();
    bool drawn = false;
    const auto wholeLife = [&] { drawn = initRenderer(*renderer, idleGl, library) && drawFourViews(atlas.get()); };
    EXPECT_EQ(allocationsDuring(wholeLife), 0U);
    // Work that gave up early would also allocate nothing, so it has to have succeeded.
    EXPECT_TRUE(drawn);
}

} // namespace
} // namespace kestrovane
