// What a real desktop cannot be made to do on demand, played through a scripted SDL.

#include "platform/events.h"
#include "platform/frame_clock.h"
#include "platform/pumped_inputs.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace kestrovane {
namespace {

// The state behind the scripted SDL functions. It is global because they are plain function
// pointers, and a lambda turned into one cannot capture anything.
struct Script {
    std::deque<SDL_Event> events;
    PixelSize window{1280, 800};
    // In pixels, where the window's size is in the units of mouse positions. The two differ on a
    // high-density display.
    PixelSize drawable{1280, 800};
    // The argument of each ShowCursor call, in order: 0 hides, 1 shows.
    std::vector<int> cursorChanges;
    // What the performance counter returns. Time stands still unless a test moves it.
    std::uint64_t microseconds = 0;
    std::vector<Uint32> delays;
} script;

constexpr SDL_JoystickID padInstance = 70;

/// With a pad in slot 2.
PlatformState scriptedPlatform() {
    // Wipes what an earlier test left in the global script; the platform is new as well.
    script = {};
    PlatformState platform;
    // The controller needs an address that is not null, and no scripted function looks behind it.
    // Events find the slot by the instance number.
    platform.slots[2] = {reinterpret_cast<SDL_GameController*>(&script), padInstance};
    platform.sdl.PollEvent = [](SDL_Event* event) {
        if (script.events.empty()) {
            return 0;
        }
        *event = script.events.front();
        script.events.pop_front();
        return 1;
    };
    platform.sdl.GetWindowSize = [](SDL_Window*, int* width, int* height) {
        *width = script.window.width;
        *height = script.window.height;
    };
    platform.sdl.GL_GetDrawableSize = [](SDL_Window*, int* width, int* height) {
        *width = script.drawable.width;
        *height = script.drawable.height;
    };
    // emplace_back returns the element just added, so the call is recorded and its own argument
    // comes back as the cursor's state.
    platform.sdl.ShowCursor = [](int shown) { return script.cursorChanges.emplace_back(shown); };
    platform.sdl.GetPerformanceCounter = []() -> Uint64 { return script.microseconds; };
    // A million ticks a second, so one tick of the scripted counter is one microsecond.
    platform.sdl.GetPerformanceFrequency = []() -> Uint64 { return 1'000'000; };
    platform.sdl.Delay = [](Uint32 milliseconds) { script.delays.push_back(milliseconds); };
    return platform;
}

// Replaces the queue and pumps it. Held keys, focus and cursor state live in the platform, so they
// carry over from one call to the next within a test.
InputEvents play(PlatformState& platform, std::initializer_list<SDL_Event> events) {
    script.events = events;
    return pumpedInputs(platform);
}

// Takes the scancode as a plain number, so that a loop can also try values SDL has no name for. A
// repeat other than 0 marks the events a keyboard sends while a key is held.
SDL_Event key(Uint32 type, int scancode, Uint8 repeat = 0) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {.scancode = static_cast<SDL_Scancode>(scancode)}}};
}

SDL_Event window(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event mouse(Uint32 type, int x, int y) {
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event axis(Uint8 index, Sint16 value, SDL_JoystickID pad = padInstance) {
    return {.caxis = {.type = SDL_CONTROLLERAXISMOTION, .which = pad, .axis = index, .value = value}};
}

SDL_Event button(Uint8 index, SDL_JoystickID pad = padInstance) {
    return {.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .which = pad, .button = index}};
}

// For the removed and remapped events used here, SDL puts the instance number in this field, as it
// does for axes and buttons.
SDL_Event device(Uint32 type, SDL_JoystickID pad) {
    return {.cdevice = {.type = type, .which = pad}};
}

class Events : public testing::Test {
protected:
    PlatformState platform = scriptedPlatform();
};

TEST_F(Events, EveryScancodeGivesItsVirtualKeyOrNothing) {
    // The keys that follow no common run. Several scancodes may share one code: Enter and keypad
    // Enter, 40 and 88, both give 13.
    std::map<int, std::uint32_t> codes = {{39, 48},  {40, 13},  {41, 27},  {42, 8},   {43, 9},   {44, 32},
                                          {54, 188}, {55, 190}, {56, 191}, {79, 39},  {80, 37},  {81, 40},
                                          {82, 38},  {84, 111}, {85, 106}, {86, 109}, {87, 107}, {88, 13},
                                          {98, 96},  {99, 110}, {224, 17}, {225, 16}, {228, 17}, {229, 16}};
    // First scancode, last scancode, code of the first. Letters run from 4 to 29 and give 65 to
    // 90, so scancode 6 gives 65 + 6 - 4 = 67, a C. The digit 0 sits in the table above because
    // its scancode follows 9 while its code precedes 1.
    for (const auto [first, last, firstCode] : {std::array{4, 29, 65}, {30, 38, 49}, {58, 61, 112}, {89, 97, 97}}) {
        for (int scancode = first; scancode <= last; ++scancode) {
            codes[scancode] = firstCode + scancode - first;
        }
    }
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const InputEvents expected =
            codes.contains(scancode) ? InputEvents{keyDown(codes[scancode]), keyUp(codes[scancode])} : InputEvents{};
        // Press, automatic repeat, release: the repeat must add nothing. Ending with the release
        // leaves no key held for the next round.
        const auto heldLong = {key(SDL_KEYDOWN, scancode), key(SDL_KEYDOWN, scancode, 1), key(SDL_KEYUP, scancode)};
        EXPECT_EQ(play(platform, heldLong), expected) << scancode;
    }
}

TEST_F(Events, LeftAndRightModifiersActAsOneKey) {
    // The second Ctrl and the second Shift add no press, and letting go of one of each gives no
    // release while its twin is still down. Only the next call, which lifts the last of each pair,
    // reports 17 and 16 as up.
    EXPECT_EQ(play(platform, {key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL), key(SDL_KEYDOWN, SDL_SCANCODE_RCTRL),
                              key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT), key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT),
                              key(SDL_KEYUP, SDL_SCANCODE_LCTRL), key(SDL_KEYUP, SDL_SCANCODE_RSHIFT)}),
              (InputEvents{keyDown(17), keyDown(16)}));
    EXPECT_EQ(play(platform, {key(SDL_KEYUP, SDL_SCANCODE_RCTRL), key(SDL_KEYUP, SDL_SCANCODE_LSHIFT)}),
              (InputEvents{keyUp(17), keyUp(16)}));
}

// The canvas of 1280 by 800 is scaled to fit the drawable and centred. In the second case 100, 50
// in the window is 400, 200 in the drawable, and at a scale of 2 that is 200, 100 on the canvas.
// In the third the side margins are (1920 - 1280) / 2 = 320 wide, so x = 300 lands at -20. In the
// fourth the scale is one half and the margin above is (1000 - 400) / 2 = 300.
TEST_F(Events, TheMouseIsPlacedOnTheCentredCanvas) {
    const struct {
        PixelSize window, drawable;
        int x, y;
        Point onCanvas;
    } cases[] = {
        {{640, 400}, {640, 400}, 320, 200, {640, 400}},
        {{640, 400}, {2560, 1600}, 100, 50, {200, 100}},
        {{1920, 800}, {1920, 800}, 300, 10, {-20, 10}},
        {{640, 1000}, {640, 1000}, 0, 300, {0, 0}},
    };
    for (const auto& [windowSize, drawable, x, y, onCanvas] : cases) {
        script.window = windowSize;
        script.drawable = drawable;
        EXPECT_EQ(play(platform, {motion(x, y)}), (InputEvents{{EventKind::pointerMove, 0, onCanvas.x, onCanvas.y}}));
    }
    // A window without height has no scale, so neither the move nor the press may be reported.
    script.window.height = 0;
    EXPECT_EQ(play(platform, {motion(1, 1), mouse(SDL_MOUSEBUTTONDOWN, 1, 1)}), InputEvents{});
}

TEST_F(Events, AClickMustBeginOnTheCanvasButMayEndAnywhere) {
    // The canvas spans x from 0 to 1279, so 1280 is just outside. The refused press also silences
    // the release that follows it.
    EXPECT_EQ(play(platform, {mouse(SDL_MOUSEBUTTONDOWN, 1280, 5), mouse(SDL_MOUSEBUTTONUP, 5, 5)}), InputEvents{});
    // The release is reported beyond the edges, with its position left unclamped. The second one
    // has no press to belong to and gives nothing.
    EXPECT_EQ(play(platform, {mouse(SDL_MOUSEBUTTONDOWN, 0, 0), mouse(SDL_MOUSEBUTTONUP, -30, 900),
                              mouse(SDL_MOUSEBUTTONUP, 5, 5)}),
              (InputEvents{{EventKind::pointerPress, 1, 0, 0}, {EventKind::pointerRelease, 1, -30, 900}}));
}

TEST_F(Events, LosingFocusForgetsWhatWasHeldAndHeedsOnlyDevices) {
    play(platform, {key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), mouse(SDL_MOUSEBUTTONDOWN, 5, 5)});
    // One focusLost stands for everything that was held: no separate release is sent for Shift or
    // the mouse button. Being minimised changes the platform but gives no event.
    EXPECT_EQ(play(platform, {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED)}),
              InputEvents{{EventKind::focusLost}});
    EXPECT_TRUE(platform.minimised);

    // Without focus, the key, the mouse, the axis and the button are all dropped. A remapped pad
    // still leaves its slot and takes it again, and the window's own state is still followed.
    EXPECT_EQ(play(platform, {window(SDL_WINDOWEVENT_RESTORED), key(SDL_KEYDOWN, SDL_SCANCODE_A), motion(5, 5),
                              axis(0, 100), button(0), device(SDL_CONTROLLERDEVICEREMAPPED, padInstance)}),
              (InputEvents{padOut(2), padIn(2)}));
    EXPECT_FALSE(platform.minimised);

    // Gaining focus alone also ends the minimised state. The mouse release finds no press, and the
    // right Shift counts as a new press, which it would not if the left one were still remembered
    // as held.
    EXPECT_EQ(play(platform, {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
                              mouse(SDL_MOUSEBUTTONUP, 5, 5), key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT)}),
              InputEvents{keyDown(16)});
    EXPECT_FALSE(platform.minimised);
}

TEST_F(Events, ADeliberatePadMoveHidesTheCursorUntilTheMouseMoves) {
    // A stick at 8200 either way is still taken as resting, and moving the mouse while the cursor
    // is visible calls nothing.
    play(platform, {axis(0, 8200), axis(0, -8200), motion(1, 1)});
    EXPECT_EQ(script.cursorChanges, std::vector<int>{});
    // One step further hides the cursor once; the second axis event finds it hidden. The first
    // motion shows it and the second changes nothing. Then the pad button hides it and the mouse
    // release shows it again.
    play(platform,
         {axis(0, -8201), axis(0, 8201), motion(1, 1), motion(2, 2), button(0), mouse(SDL_MOUSEBUTTONUP, 1, 1)});
    EXPECT_EQ(script.cursorChanges, (std::vector{0, 1, 0, 1}));
}

TEST_F(Events, ControlsOutOfRangeAndPadsWithoutASlotAreIgnored) {
    // 0 is also what a free slot holds.
    EXPECT_EQ(play(platform, {axis(6, 1), button(32), axis(0, 1, 0), button(0, 0),
                              device(SDL_CONTROLLERDEVICEREMOVED, 0), device(SDL_CONTROLLERDEVICEREMAPPED, 0)}),
              InputEvents{});
    // The highest allowed numbers give 64 + 5 = 69 and 64 + 31 = 95. An axis at rest is still
    // reported, with the value 0.
    EXPECT_EQ(play(platform, {axis(5, 0), button(31)}),
              (InputEvents{{EventKind::padAxis, 69}, {EventKind::padButtonDown, 95}}));
}

TEST_F(Events, AQuitOrACloseEndsTheReadingAtOnce) {
    for (const SDL_Event& end : {SDL_Event{.type = SDL_QUIT}, window(SDL_WINDOWEVENT_CLOSE)}) {
        // Discarding stops at the first end and leaves motion, end, motion. Reading then hands
        // over one motion, with two events still queued, and stops at the second end. The last
        // motion is left for the final discard, which runs out of events and so returns true.
        script.events = {window(SDL_WINDOWEVENT_MINIMIZED), end, motion(1, 1), end, motion(2, 2)};
        EXPECT_FALSE(discardEvents(platform));
        // The discarded minimise event left no mark on the platform.
        EXPECT_FALSE(platform.minimised);
        EXPECT_FALSE(pumpEvents(platform, [](const InputEvent&) { EXPECT_EQ(script.events.size(), 2U); }));
        EXPECT_EQ(script.events.size(), 1U);
        EXPECT_TRUE(discardEvents(platform));
    }
}

TEST(FrameClock, WithoutVsyncTheRestOfTheFrameIsSleptToTheNearestMillisecond) {
    PlatformState platform = scriptedPlatform();
    // So large a count shows whether the difference is taken in integers: near 2 to the power of
    // 60 a double can only step by 256, which would spoil times in microseconds.
    script.microseconds = std::uint64_t{1} << 60;
    FrameClock clock = startFrameClock(platform);
    // A frame lasts about 16,667 microseconds. After 10,300 of work 6,367 are left and 6 ms are
    // slept; after 10,100 it is 6,567 and 7 ms; after 16,200 the 467 left round to 0. At 17,000
    // the frame is already over, and Delay is not called at all.
    for (const int workMicroseconds : {10'300, 10'100, 16'200, 17'000}) {
        script.microseconds += workMicroseconds;
        capFrameRate(platform, clock);
        // The scripted Delay does not move the clock, so the frame time is the work alone.
        EXPECT_FLOAT_EQ(beginFrame(platform, clock), static_cast<float>(workMicroseconds) / 1e6F);
    }
    // With vsync on, the cap must not sleep, even though no time has passed since the last frame
    // began.
    platform.vsyncOk = true;
    capFrameRate(platform, clock);
    EXPECT_EQ(script.delays, (std::vector<Uint32>{6, 7, 0}));
}

} // namespace
} // namespace kestrovane
