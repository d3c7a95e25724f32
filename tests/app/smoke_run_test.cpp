/*
 * Feeds the smoke test a patched driver and checks its verdict, its output and its complaint for
 * several ways a run can fail. The fixture fixes a 2 x 1 window, and `readingBack` supplies the
 * two pixels that fill it. The pixel hash and the saved capture are checked on plain arrays,
 * without a driver.
 */
#include "app/capture.h"
#include "app/running_game.h"
#include "app/smoke_test.h"

#include <string>

// The smoke test's verdicts on frames and failures that a real driver will not give to order.

namespace kestrovane {
namespace {

// The frame is static because the lambda captures nothing and runs after this function has
// returned. A second call therefore changes what earlier patches read back.
GlPatch readingBack(Pixel left, Pixel right) {
    static std::array<Pixel, 2> frame;
    frame = {left, right};
    return glPatch("glReadPixels", [](GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void* pixels) {
        std::ranges::copy(frame, static_cast<Pixel*>(pixels));
    });
}

/// A window of 2 x 1 pixels without events, over the idle driver.
class SmokeRun : public testing::Test, protected RunningGame {
protected:
    SmokeRun() : RunningGame({.smokeMode = true}) {
        platform.sdl.PollEvent = [](SDL_Event*) { return 0; };
        platform.sdl.GL_SwapWindow = [](SDL_Window*) {};
        platform.sdl.GL_GetDrawableSize = [](SDL_Window*, int* width, int* height) {
            *width = 2;
            *height = 1;
        };
    }

    void expectFailure(std::vector<GlPatch> readback, std::string_view output, std::string_view complaint) {
        platform.sdl.GL_GetProcAddress = patchedGl(idleGl, std::move(readback));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // The verdict is kept until the capture of stdout has ended, because GoogleTest prints its
        // own failures there.
        const bool passed = runSmokeTest(platform, *game);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), complaint);
        EXPECT_EQ(printed, output);
        EXPECT_FALSE(passed);
    }

    PlatformState platform;
};

TEST(PixelHash, IsFnv1aOverWholePixelsWithoutAlpha) {
    // One round per pixel, not per byte: 0x811c9dc5 times 0x01000193 is 0x050c5d1f in 32 bits. Red
    // is the low byte, so {1, 2, 3} enters as 0x030201.
    EXPECT_EQ(hashPixels(std::array{Pixel{0, 0, 0, 255}}), 0x050c5d1fU);
    EXPECT_EQ(hashPixels(std::array{Pixel{1, 2, 3, 4}, Pixel{255, 128, 0, 9}}), 0x45da4809U);
}

TEST(Capture, IsSavedFromTheTopRowDownWithoutAlpha) {
    // Three rows of two, as OpenGL reads them back: the bottom row first. The middle row of an odd height stays.
    const std::array<Pixel, 6> frame{
        {{1, 2, 3, 90}, {4, 5, 6, 91}, {7, 8, 9, 92}, {10, 11, 12, 93}, {13, 14, 15, 94}, {16, 17, 18, 95}}};
    const ScratchFolder folder;
    ASSERT_TRUE(savePpm((folder.utf8() + "/frame.ppm").c_str(), frame, {2, 3}));
    const char expected[] = "P6\n2 3\n255\n\x0d\x0e\x0f\x10\x11\x12\x07\x08\x09\x0a\x0b\x0c\x01\x02\x03\x04\x05\x06";
    // The 1 taken off is the terminator of the literal.
    EXPECT_EQ(contentsOf(folder / "frame.ppm"), std::string(expected, sizeof expected - 1));
}

TEST_F(SmokeRun, AFrameOfOneColourFailsWhateverItsAlpha) {
    expectFailure({readingBack({0, 0, 0, 255}, {0, 0, 0, 7})}, "Scene 01  2x1  RGB 117697cd\n",
                  "Scene 01 returned a blank frame\n");
    EXPECT_FALSE(isBlank(std::array{Pixel{}, Pixel{}, Pixel{.blue = 1}}));
}

TEST_F(SmokeRun, EachStepThatFailsSaysSo) {
    expectFailure({}, "", "OpenGL readback unavailable\n");
    expectFailure({readingBack({}, {}), glPatch("glGetError", []() -> GLenum { return GL_OUT_OF_MEMORY; })}, "",
                  "Scene 1 OpenGL error 0x505\n");

    // Without its renderer the frame itself fails. The complaint follows a line with varying
    // counts, so only its end is compared.
    shutdownRenderer(game->renderer);
    testing::internal::CaptureStderr();
    const bool passed = runSmokeTest(platform, *game);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().ends_with("UI entries)\nMoxel frame failed\n"));
    EXPECT_FALSE(passed);

    // Neither size is written. The renderer is still down, so this also shows that the surface is
    // checked before a frame is drawn.
    platform.sdl.GL_GetDrawableSize = [](SDL_Window*, int*, int*) {};
    expectFailure({}, "", "No drawable surface\n");
}

} // namespace
} // namespace kestrovane
