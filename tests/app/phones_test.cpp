/*
 * Plays the phones' side of a PhoneHub without a running server. Packets enter through send, and
 * frame hands the hub's controls to the game state before it advances the race. In the other
 * direction, published copies the race into the hub's snapshot, as a phone would be told it. Time
 * is a plain number that the tests hold still or move on, so silence is exact to the millisecond.
 */
#include "app/phones.h"
#include "game/advance.h"
#include "game/flow.h"
#include "game/race_step.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

/// Two players counting down, and a hub whose server is played by the test.
class Phones : public testing::Test {
protected:
    Phones() {
        hub.running = state.setup.phoneEnabled = true;
        state.setup.players = 2;
        startRace(state);
    }

    void send(std::size_t seat, const PadControls& controls) {
        // The sequence number rises with every packet, across all seats, so none repeats an
        // earlier one.
        ASSERT_TRUE(exchangeWithHub(hub, PadPacket{seat, 7, ++seq, controls}, nowMs));
    }

    /// Down and up again between two frames.
    void tapBothButtons(std::size_t seat) {
        send(seat, {.stroke = true, .use = true});
        send(seat, {});
    }

    void frame(float seconds) {
        takePhoneControls(state, hub, nowMs);
        advanceRace(state, seconds);
    }

    // Publishes afresh on each call and returns the hub's own snapshot, so a reference kept from
    // one call shows the values of the next.
    const PhoneSnapshot& published() {
        publishToPhones(hub, state);
        return hub.snapshot;
    }

    GameState state;
    PhoneHub hub;
    std::int64_t nowMs = 50'000;
    std::uint32_t seq = 0;
};

// Both limits are exclusive: at 399 ms the controls still hold and at 400 they are dropped, while
// the phone counts as connected up to 1999 ms. Seat 3 is counted too, although only two players
// are set up.
TEST_F(Phones, ASilentPhoneFirstStopsSteeringAndThenStopsCounting) {
    send(1, {.x = 0.5F, .z = -1, .use = true});
    send(3, {.stroke = true});
    const Inputs held{{{}, {.stickX = 0.5F, .stickY = -1, .useItem = true}, {}, {.surge = true}}};
    const struct {
        std::int64_t silentMs;
        Inputs controls;
        std::size_t connected;
    } cases[] = {{399, held, 2}, {400, {}, 2}, {1999, {}, 2}, {2000, {}, 0}};
    for (const auto& [silentMs, controls, connected] : cases) {
        takePhoneControls(state, hub, nowMs + silentMs);
        EXPECT_EQ(state.phoneControls, controls) << silentMs;
        EXPECT_EQ(state.phonesConnected, connected) << silentMs;
    }
}

// The first tap falls in the countdown and is thrown away, so the first racing step sees nothing.
// The second falls in the race: a frame of no time runs no step and must keep the press for the
// next one.
TEST_F(Phones, ATapWaitsForTheNextStepButNotForTheStart) {
    Boat& boat = state.race.boats[1];
    boat.item = ItemKind::boost;
    tapBothButtons(1);
    frame(0);
    EXPECT_EQ(state.pendingPresses, Inputs{});
    state.phase = Phase::racing;
    frame(fixedStepSeconds);
    EXPECT_EQ(boat.surgeTimer, 0);
    EXPECT_FALSE(boat.boosting());

    tapBothButtons(1);
    frame(0);
    frame(fixedStepSeconds);
    EXPECT_GT(boat.surgeTimer, 0);
    EXPECT_TRUE(boat.boosting());
}

// Forty frames of 0.05 s make 2 s. A rise in the timer marks a new surge, and with 0.8 s between
// surges the next would come at 2.4 s, after the end.
TEST_F(Phones, ATapInEveryFrameSurgesEachTimeTheSurgeHasRecharged) {
    state.phase = Phase::racing;
    const Boat& boat = state.race.boats[1];
    int surges = 0;
    // Frames as slow as the taps: each sees a press, and so each step sees the button held.
    for (int frames = 0; frames < 40; ++frames) {
        const float before = boat.surgeTimer;
        tapBothButtons(1);
        frame(0.05F);
        surges += boat.surgeTimer > before ? 1 : 0;
    }
    EXPECT_EQ(surges, 3) << "at 0, 0.8 and 1.6 s";
}

TEST_F(Phones, AreToldTheRaceInWholeNumbers) {
    state.setup.river = RiverKind::canyon;
    restartRace(state);
    state.race.raceClock = 61.5F;
    // Fractions are cut off, so 99.9 becomes 99 and 0.4999 s becomes 499 ms, and a negative
    // distance or speed is told as 0. Places use the unrounded values: the finished boat leads,
    // then 100, 99.9 and -0.5. Finish time and race clock keep their fractions.
    state.race.boats = {{{.distance = -0.5F, .speed = -1},
                         {.distance = 99.9F, .speed = 1.25F, .surgeTimer = 0.4999F, .item = ItemKind::pulse},
                         {.distance = 615, .finishTime = 60.25F},
                         {.distance = 100, .speed = 1.2F}}};
    const auto row = [this](std::size_t index) {
        const SnapshotBoat& boat = published().boats[index];
        return std::tuple(boat.place, boat.item, boat.meters, boat.speed, boat.finish, boat.stroke);
    };
    using Row = decltype(row(0));
    EXPECT_EQ(row(0), Row(4, "", 0, 0, 0, 0));
    EXPECT_EQ(row(1), Row(3, "PULSE", 99, 5, 0, 499));
    EXPECT_EQ(row(2), Row(1, "", 615, 0, 60.25F, 0));
    EXPECT_EQ(row(3), Row(2, "", 100, 4, 0, 0));

    const PhoneSnapshot& race = published();
    EXPECT_EQ(std::tuple(race.players, race.course, race.length, race.time), std::tuple(2U, 2, 615U, 61.5F));
    EXPECT_EQ(race.phaseText.view(), "countdown");
    EXPECT_FALSE(race.done);

    state.race.raceOver = true;
    finishRace(state);
    EXPECT_EQ(published().phaseText.view(), "results");
    EXPECT_TRUE(published().done);
}

// Each of the first four cases sets two effects at once, and together they fix the whole order:
// hit, airborne, boost, shield, draft. A draft is told only above 0.6.
TEST_F(Phones, AreToldOnlyTheEffectThatMattersMost) {
    const struct {
        Boat boat;
        std::string_view effect;
    } cases[] = {
        {{.stunTimer = 1, .height = 1}, "Hit"},
        {{.boostTimer = 1, .height = 1}, "Airborne"},
        {{.boostTimer = 1, .shieldTimer = 1}, "Boost"},
        {{.shieldTimer = 1, .draft = 1}, "Shield"},
        {{.draft = 0.61F}, "Draft"},
        {{.draft = 0.6F}, ""},
    };
    for (const auto& [boat, effect] : cases) {
        // The whole boat is replaced, so no timer is left over from the case before.
        state.race.boats[0] = boat;
        EXPECT_EQ(published().boats[0].effect, effect);
    }
}

} // namespace
} // namespace kestrovane
