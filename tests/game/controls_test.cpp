/*
 * Sends keys, pads and phones through the local event handler and checks what
 * `sampleLocalControls` makes of them for each seat. From there the online tests follow the input
 * into packed words, whose counters carry presses that the held bits alone would miss.
 * `advanceRace` packs the local word and uses up the presses received from others. The fixture
 * starts in the racing phase with four players, and tests lower that number where it matters.
 */
#include "base/maths.h"
#include "game/advance.h"
#include "game/controls.h"
#include "game/flow.h"
#include "game/input_word.h"
#include "game/local_events.h"
#include "game/race_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrovane {
namespace {

/// A race that has just begun.
class Controls : public testing::Test {
protected:
    Controls() {
        state.setup.players = 4;
        startRace(state);
        enterPhase(state, Phase::racing);
    }

    // For a pad slot, x is 1 when plugged in and 0 when pulled out; for an axis it is the
    // deflection.
    void send(EventKind kind, std::size_t code, float x = 0) {
        handleLocalEvent(state, {kind, static_cast<std::uint32_t>(code), x});
    }

    void tap(Key key) {
        send(EventKind::keyDown, indexOf(key));
        send(EventKind::keyUp, indexOf(key));
    }

    void tilt(std::size_t slot, PadAxis axis, float value) {
        send(EventKind::padAxis, padCode(slot, indexOf(axis)), value);
    }

    void joinAsSeat(std::size_t seat) {
        state.net.online = true;
        state.net.localSeat = seat;
    }

    GameState state;
};

TEST_F(Controls, EachPlayerHasKeysOfTheirOwn) {
    using enum Key;
    // The order matches the columns of the key table below: left, right, forward, back, surge,
    // item. Forward is negative.
    const BoatInput meanings[] = {{.stickX = -1}, {.stickX = 1},   {.stickY = -1},
                                  {.stickY = 1},  {.surge = true}, {.useItem = true}};
    const struct {
        std::size_t player;
        Key keys[6];
    } layouts[] = {{0, {a, d, w, s, space, e}},
                   {1, {left, right, up, down, shift, ctrl}},
                   {1, {left, right, up, down, shift, period}},
                   {2, {j, l, i, k, o, u}},
                   {3, {keypad4, keypad6, keypad8, keypad5, keypad0, keypadPeriod}}};
    for (const auto& [player, keys] : layouts) {
        for (std::size_t control = 0; control < 6; ++control) {
            // Without this the key of the pass before would still be held. The flag is set
            // directly, so no event handler runs.
            clearHeldInputs(state);
            state.keyDown[indexOf(keys[control])] = true;
            Inputs expected{};
            expected[player] = meanings[control];
            EXPECT_EQ(sampleLocalControls(state), expected) << indexOf(keys[control]);
        }
    }
}

// The first 0.18 of the deflection is dropped and the rest stretched to 1: (0.59 - 0.18) / 0.82 =
// 0.5. The length counts, not each axis: (0.15, 0.15) is 0.212 long, which becomes 0.039, or
// 0.0277 per axis. Longer sticks are cut to length 1, NaN reads as 0 and infinity as full
// deflection.
TEST_F(Controls, AStickHasARoundDeadZoneAndFullReach) {
    const struct {
        Point stick, expected;
    } cases[] = {{{0.18F, 0}, {0, 0}},
                 {{0.59F, 0}, {0.5F, 0}},
                 {{0, -1}, {0, -1}},
                 {{1, 1}, {0.7071F, 0.7071F}},
                 {{0.15F, 0.15F}, {0.0277F, 0.0277F}},
                 {{NAN, INFINITY}, {0, 1}}};
    for (const auto& [stick, expected] : cases) {
        tilt(0, PadAxis::leftX, stick.x);
        tilt(0, PadAxis::leftY, stick.y);
        EXPECT_NEAR(sampleLocalControls(state)[0].stickX, expected.x, 1e-4) << stick.x;
        EXPECT_NEAR(sampleLocalControls(state)[0].stickY, expected.y, 1e-4) << stick.x;
    }
}

TEST_F(Controls, KeysPadAndPhoneAddUpToAtMostAFullStick) {
    send(EventKind::keyDown, indexOf(Key::w));
    send(EventKind::padButtonDown, indexOf(PadButton::dpadLeft));
    tilt(0, PadAxis::rightTrigger, 1);
    state.phoneControls[0] = {.stickX = 0.25F, .stickY = 0.5F, .useItem = true};
    // Sideways -1 + 0.25 is -0.75. Forward, the key, the trigger and the phone give -1 - 1 + 0.5 =
    // -1.5, cut to -1.
    EXPECT_EQ(sampleLocalControls(state)[0], (BoatInput{-0.75F, -1, false, true}));
}

TEST_F(Controls, PadsMoveUpOnePlayerOnlyWhenThereIsASecond) {
    state.setup.firstPadDrivesP2 = true;
    tilt(0, PadAxis::rightTrigger, 0.25F);
    tilt(3, PadAxis::rightTrigger, 0.5F);
    // Pad 0 drives the second player and pad 3 wraps round to the first. With one player the
    // setting has no effect and pads keep their own seats.
    EXPECT_EQ(sampleLocalControls(state), (Inputs{{{.stickY = -0.5F}, {.stickY = -0.25F}}}));
    state.setup.players = 1;
    EXPECT_EQ(sampleLocalControls(state), (Inputs{{{.stickY = -0.25F}, {}, {}, {.stickY = -0.5F}}}));
}

TEST_F(Controls, LosingFocusLetsGoOfEverythingAndPauses) {
    send(EventKind::padSlot, 1, 1);
    tilt(1, PadAxis::leftX, 1);
    send(EventKind::keyDown, indexOf(Key::space));
    send(EventKind::focusLost, 0);
    EXPECT_EQ(sampleLocalControls(state), Inputs{});
    EXPECT_EQ(state.phase, Phase::paused);
    EXPECT_TRUE(state.pads[1].connected);
}

TEST_F(Controls, UnpluggingAPadPausesOnlyWhenItDrivesAPlayer) {
    state.setup.players = 2;
    // Slot 2 comes first because the pause caused by slot 1 would last into the next pass.
    for (const auto& [slot, phase] : {std::pair(2, Phase::racing), std::pair(1, Phase::paused)}) {
        send(EventKind::padSlot, slot, 1);
        tilt(slot, PadAxis::leftX, 1);
        send(EventKind::padSlot, slot, 0);
        EXPECT_EQ(state.phase, phase);
        EXPECT_EQ(state.pads[slot], PadState{});
    }
}

TEST_F(Controls, CamerasSwitchOnlyForThoseWhoPlayHere) {
    state.setup.players = 3;
    tap(Key::v);
    tap(Key::f4);
    send(EventKind::padButtonDown, padCode(2, indexOf(PadButton::rightShoulder)));
    EXPECT_EQ(state.inBoatCamera, (PerBoat<bool>{true, false, true, false}));

    joinAsSeat(1);
    // Online, F1 stands for the local seat, here seat 1, and F3 does nothing.
    tap(Key::f1);
    tap(Key::f3);
    EXPECT_EQ(state.inBoatCamera, (PerBoat<bool>{true, true, true, false}));
}

TEST_F(Controls, OnlinePlayerOneDrivesTheLocalSeatAndEveryTapIsCounted) {
    joinAsSeat(2);
    send(EventKind::keyDown, indexOf(Key::w));
    tap(Key::shift);
    for (int taps = 0; taps < 3; ++taps) {
        tap(Key::space);
        advanceRace(state, fixedStepSeconds);
    }
    // Three presses of space are counted although each was released before the step. The tap of
    // shift, a second player's key, adds nothing. 0x81 is -127, full forward.
    EXPECT_EQ(state.net.inputWord, (PerBoat<InputWord>{0, 0, 3 << 18 | surgeHeldBit | 0x8100, 0}));
    for (std::size_t seat = 0; seat < boatCount; ++seat) {
        EXPECT_EQ(state.race.boats[seat].surgeTimer > 0, seat == 2) << seat;
    }
}

TEST_F(Controls, ARemotePressSeenOnlyInTheCountersStillCounts) {
    joinAsSeat(0);
    Boat& boat = state.race.boats[1];
    boat.item = ItemKind::shield;
    // Both buttons already count as held, so only the counters in the word, one press each, can
    // make them act again.
    boat.useHeld = state.race.surgeLatch[1] = true;

    receiveInputWord(state.net, 1, 1 << 18 | 1 << 25);
    advanceRace(state, fixedStepSeconds);
    EXPECT_GT(boat.surgeTimer, 0);
    EXPECT_TRUE(boat.shielded());
    EXPECT_EQ(state.net.remoteEdges[1], 0);
}

// Bits 0 to 7 hold the sideways stick and 8 to 15 the forward one, as signed bytes of up to 127.
// Bits 16 and 17 are the held surge and item buttons, followed by two counters of 7 bits. A
// counter rises only when a button goes down, so holding leaves it alone, and it wraps from 127 to
// 0 without spilling into its neighbour.
TEST(InputWords, PackSticksButtonsAndWrappingPressCounters) {
    const struct {
        InputWord previous;
        BoatInput input;
        InputWord word;
    } cases[] = {
        {0, {1, -1}, 0x817f},
        {0, {0.5F, -0.5F}, 0xc040},
        {0xffff, {-7, 0}, 0x0081},
        {0, {NAN, INFINITY}, 0},
        {0, {.surge = true, .useItem = true}, 0x02070000},
        {0x02070000, {.surge = true, .useItem = true}, 0x02070000},
        {0x02070000, {}, 0x02040000},
        {0x01fc0000, {.surge = true}, 0x00010000},
        {0xfe000000, {.useItem = true}, 0x00020000},
    };
    for (const auto& [previous, input, word] : cases) {
        EXPECT_EQ(packInputWord(previous, input), word);
    }
    // The byte 0x80 is -128 and is cut to -1. Full counters press nothing by themselves; only the
    // edges in the second argument do.
    EXPECT_EQ(unpackInputWord(0xfffd7f80, 0), (BoatInput{-1, 1, true, false}));
}

TEST(InputWords, ASilentSeatLetsGoWithoutRepeatingItsPressesLater) {
    OnlineBlock net;
    receiveInputWord(net, 1, 0x0207817f);
    receiveInputWord(net, 1, 0);
    EXPECT_EQ(unpackInputWord(net.inputWord[1], net.remoteEdges[1]), BoatInput{});

    // The counters are the same as before the silence, so nothing is new. Had the zero word reset
    // the count, both presses would be taken again.
    receiveInputWord(net, 1, 0x0204817f);
    EXPECT_EQ(net.remoteEdges[1], 0);
}

} // namespace
} // namespace kestrovane
