/*
 * Runs the platform code against the real SDL library, with virtual game controllers and a sound
 * driver that writes to a file in place of hardware. The pad tests attach and detach virtual
 * devices, pump the events SDL queues for them, and compare the input events and the printed lines
 * that come out. The sound tests let the device pull numbered frames from a callback, close it,
 * and read the recording back from disk. Both fixtures set environment variables before SDL is
 * opened, because SDL takes its settings from there.
 */
#include "platform/audio_device.h"
#include "platform/gamepads.h"
#include "platform/pumped_inputs.h"
#include "platform/window.h"
#include "support/system/environment.h"
#include "support/system/eventually.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kestrovane {
namespace {

/// Calls a function of the real SDL that the game itself has no use for.
#define CALL_SDL(name, ...) reinterpret_cast<decltype(&name)>(findFunction(platform.sdl.library, #name))(__VA_ARGS__)

// Each test gets its own SDL with no pads attached. Standard output is captured from SetUp on, so
// each test has to take the capture back itself: gtest allows only one at a time.
class VirtualPads : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(loadSdl(platform.sdl));
        ASSERT_EQ(platform.sdl.Init(SDL_INIT_GAMECONTROLLER), 0);
        testing::internal::CaptureStdout();
    }

    void TearDown() override { closeWindow(platform); }

    // The new device takes the next SDL device index, which is what SDL_JoystickDetachVirtual
    // expects later. A type other than the default makes a joystick that is no game controller.
    void plugIn(const char* name, Uint16 type = SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
        const SDL_VirtualJoystickDesc pad{
            .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION, .type = type, .naxes = 6, .nbuttons = 15, .name = name};
        CALL_SDL(SDL_JoystickAttachVirtualEx, &pad);
    }

    InputEvents connectedAtStart() {
        InputEvents inputs;
        openControllers(platform, [&](const InputEvent& input) { inputs.push_back(input); });
        return inputs;
    }

    // Pumps everything queued and keeps only pads gaining or losing a slot, so stray axis or
    // button events cannot upset a comparison. The dropped events are gone for good.
    InputEvents slotChanges() {
        InputEvents inputs = pumpedInputs(platform);
        std::erase_if(inputs, [](const InputEvent& input) { return input.kind != EventKind::padSlot; });
        return inputs;
    }

    // Hides pads plugged into the machine, which would otherwise take slots. The pair is vendor
    // and product, both left at zero in the description that plugIn fills. Declared before the
    // platform, so it is set before SDL starts and lasts until the platform is gone.
    ScopedVariable noRealPads{"SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT", "0x0000/0x0000"};
    PlatformState platform;
};

// The wheel takes a device index but no slot, so the indices run Red 0, Wheel 1, Blue 2, Gold 3,
// Violet 4, Fifth 5, while Red, Blue, Gold and Violet hold slots 0 to 3.
TEST_F(VirtualPads, AFifthPadWaitsForAFreedSlot) {
    plugIn("Red");
    plugIn("Wheel", SDL_JOYSTICK_TYPE_WHEEL);
    plugIn("Blue");
    EXPECT_EQ(connectedAtStart(), (InputEvents{padIn(0), padIn(1)}));
    EXPECT_EQ(slotChanges(), InputEvents{}) << "SDL announces them again";

    plugIn("Gold");
    plugIn("Violet");
    plugIn("Fifth");
    EXPECT_EQ(slotChanges(), (InputEvents{padIn(2), padIn(3)}));

    // Index 2 is Blue, in slot 1. The slot is reported empty first and then goes to Fifth, which
    // has been waiting since all four were taken.
    CALL_SDL(SDL_JoystickDetachVirtual, 2);
    EXPECT_EQ(slotChanges(), (InputEvents{padOut(1), padIn(1)}));
    // Index 0 is Red, in slot 0. No pad is waiting now, so the slot just stays free.
    CALL_SDL(SDL_JoystickDetachVirtual, 0);
    EXPECT_EQ(slotChanges(), InputEvents{padOut(0)});

    // The printed numbers are slots counted from 1. Fifth is named only once it gets a slot, and
    // the wheel never.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Controller 1 connected (Red)\n"
                                                      "Controller 2 connected (Blue)\n"
                                                      "Controller 3 connected (Gold)\n"
                                                      "Controller 4 connected (Violet)\n"
                                                      "Controller 2 disconnected\n"
                                                      "Controller 2 connected (Fifth)\n"
                                                      "Controller 1 disconnected\n");
}

TEST_F(VirtualPads, ButtonsAndSticksCarryTheirSlot) {
    // Ends the capture begun in SetUp; this test has no interest in the printed lines.
    testing::internal::GetCapturedStdout();
    plugIn("Red");
    plugIn("Blue");
    // The first pump gives both pads their slots. The second empties what may have been queued
    // meanwhile, so the exact comparisons below see only what the test itself sets.
    slotChanges();
    slotChanges();
    SDL_Joystick* const blue = platform.sdl.GameControllerGetJoystick(platform.slots[1].controller);

    // Codes are 32 per slot plus SDL's own number: Start is button 6, so in slot 1 it becomes 32 +
    // 6 = 38. The left stick's vertical axis is 1 and becomes 33.
    CALL_SDL(SDL_JoystickSetVirtualButton, blue, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    EXPECT_EQ(pumpedInputs(platform), (InputEvents{{EventKind::padButtonDown, 38}}));
    CALL_SDL(SDL_JoystickSetVirtualButton, blue, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
    EXPECT_EQ(pumpedInputs(platform), (InputEvents{{EventKind::padButtonUp, 38}}));

    // Both ends of the range must give a full -1 or 1, though the negative side is one step
    // longer. Only the last event is compared here, so others may come before it; the second move
    // must give exactly one.
    CALL_SDL(SDL_JoystickSetVirtualAxis, blue, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    EXPECT_EQ(pumpedInputs(platform).back(), (InputEvent{EventKind::padAxis, 33, -1}));
    CALL_SDL(SDL_JoystickSetVirtualAxis, blue, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    EXPECT_EQ(pumpedInputs(platform), (InputEvents{{EventKind::padAxis, 33, 1}}));
}

/// SDL's disk driver, which writes to a file what a sound card would play.
class Audio : public testing::Test {
protected:
    // The device has to be closed first, as it keeps writing to the recording while it is open.
    void TearDown() override {
        closeAudio(device);
        std::filesystem::remove(recording);
    }

    /// Numbers the frames from 1: positive on the left, negative on the right.
    static void countFrames(void* context, std::span<float> samples) {
        // The callback is always asked for 512 frames of two interleaved samples. The first call
        // writes 1, -1, 2, -2 and so on, and the count carries over to the next call, so a lost,
        // repeated or swapped block shows up as a gap in the numbers.
        EXPECT_EQ(samples.size(), 2U * 512);
        int& frames = *static_cast<int*>(context);
        for (std::size_t left = 0; left < samples.size(); left += 2) {
            samples[left] = static_cast<float>(++frames);
            samples[left + 1] = -samples[left];
        }
    }

    // The callback changes the count while the device plays, so it is read under the device's
    // lock.
    int framesSoFar() const {
        lockAudio(device);
        const int seen = frames;
        unlockAudio(device);
        return seen;
    }

    std::vector<float> recordedSamples() const {
        const std::string bytes = contentsOf(recording);
        // The division drops an incomplete float at the end of the file.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    // On Windows SDL reads its settings in the user's code page, so the name of this file keeps to ASCII.
    std::filesystem::path recording = std::filesystem::temp_directory_path() /
                                      ("kestrovane-sound-" + std::to_string(std::random_device()()) + ".raw");
    ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    ScopedVariable file{"SDL_DISKAUDIOFILE", recording.string().c_str()};
    ScopedVariable unmuted{"KESTROVANE_MUTE", nullptr};
    AudioDevice device;
    int frames = 0;
};

TEST_F(Audio, EveryFrameOfTheMixerIsPlayedInOrder) {
    ASSERT_TRUE(openAudio(device, {countFrames, &frames}));
    ASSERT_TRUE(eventually([&] { return framesSoFar() > 4096; }));
    // Closing comes before reading, so that the recording no longer grows.
    closeAudio(device);

    // The device plays silence until it is started.
    std::vector<float> samples = recordedSamples();
    // Cuts everything before the first left sample of frame 1. If that value is nowhere to be
    // found, all samples go and the size check below fails before the loop can read past the end.
    samples.erase(samples.begin(), std::ranges::find(samples, 1.0F));
    ASSERT_GE(samples.size(), 2U * 4096);
    for (std::size_t frame = 0; frame < 4096; ++frame) {
        ASSERT_EQ(samples[2 * frame], static_cast<float>(frame + 1));
        ASSERT_EQ(samples[2 * frame + 1], -samples[2 * frame]);
    }
}

// Only the exact value "1" mutes: "1 " with a space and "0" still open the device. The last two
// cases name a driver that does not exist and a path that cannot be written as a file.
TEST_F(Audio, StaysClosedWhenMutedOrWithoutADevice) {
    const struct {
        const char* variable;
        const char* value;
        bool opens;
    } cases[] = {
        {"KESTROVANE_MUTE", "1", false},    {"KESTROVANE_MUTE", "1 ", true},   {"KESTROVANE_MUTE", "0", true},
        {"SDL_AUDIODRIVER", "none", false}, {"SDL_DISKAUDIOFILE", "/", false},
    };
    for (const auto& [variable, value, opens] : cases) {
        // Replaces the fixture's own setting for this round only.
        const ScopedVariable setting(variable, value);
        EXPECT_EQ(openAudio(device, {countFrames, &frames}), opens) << variable << '=' << value;
        // A refused opening must not leave SDL loaded either. Closing afterwards is allowed
        // whether or not the device opened.
        EXPECT_EQ(static_cast<bool>(device.library), opens);
        closeAudio(device);
    }
}

} // namespace
} // namespace kestrovane
