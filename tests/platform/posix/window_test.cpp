/*
 * Drives a real window from outside with command-line tools and checks what the platform layer
 * makes of it. Each command runs on a second thread while the test thread pumps events into
 * inputs, because the window has to answer the desktop before many commands can finish. Tests then
 * compare inputs, or pump on until the platform state shows the change.
 */
#include "platform/posix/desktop.h"
#include "platform/pumped_inputs.h"
#include "platform/window.h"
#include "support/system/eventually.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

namespace kestrovane {
namespace {

// The members' order matters: desktop sets DISPLAY before platform is used, and is destroyed after
// it, so the screen outlives the window.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openWindow(platform, {.gamepads = false}));
        keepLoadedLibraries();
        run(onWindow + "windowactivate --sync");
        // Once a key has come through, so has everything that opening the window set off.
        run("xdotool key F4");
        ASSERT_TRUE(pumpUntil([&] { return !inputs.empty() && inputs.back() == keyUp(115); }));
    }

    void TearDown() override {
        if (platform.window) {
            closeWindow(platform);
        }
    }

    // Pumps once before each look at the condition. A request to close is kept in closed, so a
    // later pump cannot hide it.
    bool pumpUntil(FunctionRef<bool()> condition) {
        return eventually([&] {
            closed |= !pumpEvents(platform, [&](const InputEvent& input) { inputs.push_back(input); });
            return condition();
        });
    }

    /// Runs a shell command while the window goes on answering the desktop.
    void run(const std::string& command) {
        // What follows a command is judged alone: inputs holds nothing from before it.
        inputs.clear();
        std::future<int> status = std::async(std::launch::async, [&] { return std::system(command.c_str()); });
        pumpUntil([&] { return status.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        EXPECT_EQ(status.get(), 0) << command;
    }

    // Inputs may trail the command's exit, hence the second wait. It ends at the expected count or
    // when eventually gives up, and the comparison then shows what is missing.
    void expectInputs(const std::string& command, const InputEvents& expected) {
        run(command);
        pumpUntil([&] { return inputs.size() >= expected.size(); });
        EXPECT_EQ(inputs, expected) << command;
    }

    const std::string onWindow = "xdotool search --sync --name '^Kestrovane$' ";
    Desktop desktop;
    PlatformState platform;
    InputEvents inputs;
    bool closed = false;
};

TEST_F(RealWindow, KeysAndClicksArriveAsInputs) {
    EXPECT_EQ(drawableSize(platform), (PixelSize{1280, 800}));
    expectInputs("xdotool key w F9 Left KP_Enter",
                 {keyDown(87), keyUp(87), keyDown(37), keyUp(37), keyDown(13), keyUp(13)});
    expectInputs("xdotool keydown ctrl key v keyup ctrl", {keyDown(17), keyDown(86), keyUp(86), keyUp(17)});

    // The pointer is parked elsewhere first, so the next move, made once the new size is known, is
    // a real change of position.
    run(onWindow + "windowsize 800 400 mousemove --window %1 180 100");
    ASSERT_TRUE(pumpUntil([&] { return drawableSize(platform) == PixelSize{800, 400}; }));
    // The 1280x800 canvas fits an 800x400 window at half scale with bars of 80 pixels at the
    // sides, so (400, 200) becomes ((400 - 80) * 2, 200 * 2) = (640, 400).
    run(onWindow + "mousemove --window %1 400 200");
    ASSERT_TRUE(
        pumpUntil([&] { return !inputs.empty() && inputs.back() == InputEvent{EventKind::pointerMove, 0, 640, 400}; }));
    // Button 3 goes first, so any input it caused would stand ahead of the expected pair.
    expectInputs("xdotool click 3 click 1",
                 {{EventKind::pointerPress, 1, 640, 400}, {EventKind::pointerRelease, 1, 640, 400}});
}

TEST_F(RealWindow, MinimisingRestoringAndClosingAreSeen) {
    run(onWindow + "windowminimize");
    EXPECT_TRUE(pumpUntil([&] { return platform.minimised; }));
    EXPECT_EQ(std::ranges::count(inputs, InputEvent{EventKind::focusLost}), 1);

    run(onWindow + "windowactivate");
    EXPECT_TRUE(pumpUntil([&] { return platform.focused && !platform.minimised; }));

    EXPECT_FALSE(closed);
    run("wmctrl -F -c Kestrovane");
    EXPECT_TRUE(pumpUntil([&] { return closed; }));
}

TEST_F(RealWindow, TheClipboardIsSharedWithOtherPrograms) {
    const Clipboard& clipboard = platform.sdl.clipboard;
    ASSERT_TRUE(setClipboardText(clipboard, "room=KV2345 ☺"));
    run("test \"$(xclip -out -selection clipboard)\" = 'room=KV2345 ☺'");

    // SDL waits a second for the owner to answer, and then takes the clipboard for itself, so the text is offered
    // anew until it has been read.
    std::array<char, 8> buffer{};
    EXPECT_TRUE(pumpUntil([&] {
        run("printf 12345678 | xclip -selection clipboard 2>/dev/null >&2");
        return getClipboardText(clipboard, buffer) == "12345678";
    }));

    // Nine characters do not fit in eight bytes: the answer is empty, and the buffer still begins
    // with the '1' of the earlier read.
    ASSERT_TRUE(setClipboardText(clipboard, "abcdefghi"));
    EXPECT_EQ(getClipboardText(clipboard, buffer), "");
    EXPECT_EQ(buffer.front(), '1');
}

TEST(Clipboard, IsEmptyAndRefusesTextWhenSdlLacksItsFunctions) {
    std::array<char, 8> buffer{};
    EXPECT_FALSE(setClipboardText({}, "text"));
    EXPECT_EQ(getClipboardText({}, buffer), "");
}

} // namespace
} // namespace kestrovane
