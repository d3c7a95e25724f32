/*
 * A race is carried from host to guest as a snapshot of 32-bit words, and these tests pin its
 * layout, its limits and its effect. writeRaceSnapshot turns a GameState into words,
 * checkRaceSnapshot holds them against the guest's own race, and applyRaceSnapshot merges them in
 * if they are newer; followOnlineRace does this for a whole room answer. Host and guest states
 * start from the same seed and river, since a snapshot of another race is refused. Most refusals
 * are made by taking a good snapshot and overwriting one word.
 */
#include "game/advance.h"
#include "game/cpu_racer.h"
#include "game/input_word.h"
#include "game/race_step.h"
#include "online/online_race.h"
#include "support/online/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace kestrovane {
namespace {

GameState gameOnSeat(std::size_t seat, RiverKind river = RiverKind::canyon, std::uint32_t seed = 4711) {
    RoomAnswer room = testRoom(seat, 1);
    room.course = river;
    room.seed = seed;
    GameState state;
    startOnlineRace(state, room);
    return state;
}

GameState hostAfter(int steps) {
    GameState host = gameOnSeat(hostSeat);
    // Counts race steps and not calls: a snapshot with steps during the countdown is refused, so
    // the calls that run the countdown down come on top.
    while (host.stepCount < static_cast<std::uint32_t>(steps)) {
        advanceRace(host, fixedStepSeconds);
    }
    return host;
}

/// Offsets into the wire format: of the header, and of the last boat.
constexpr std::size_t phaseAt = 16, stepsAt = 20, countdownAt = 24, clockAt = 28, lastBoatAt = 52 + 3 * 108;

// Works on a copy, so one good snapshot can serve many cases. The type of the value picks the
// bits: 4 is an integer word, 4.0F a float one. Raw bytes also allow values that no enum has.
template <typename Value>
RaceSnapshot with(RaceSnapshot snapshot, std::size_t offset, Value value) {
    static_assert(sizeof value == 4);
    std::memcpy(reinterpret_cast<char*>(&snapshot) + offset, &value, sizeof value);
    return snapshot;
}

TEST(RaceSnapshot, PutsEveryFieldWhereOtherMachinesLookForIt) {
    GameState state = gameOnSeat(hostSeat);
    state.phase = Phase::racing;
    state.stepCount = 7;
    // A racing snapshot must carry exactly 0 here, so the writer has to clamp the small overshoot.
    state.countdownTimer = -0.01F;
    state.race.raceClock = 30;
    state.race.finishCountdown = 31;
    state.net.inputWord = {41, 42, 43, 44};
    // clang-format off
    state.race.boats[3] = {
        .hitMask = {0x0000'0022'0000'0021, 0x0000'0024'0000'0023}, .distance = 2, .lateral = 1, .speed = 4,
        .lateralSpeed = 3, .heading = 5, .surgeTimer = 6, .finishTime = 7, .splitTime = {8, 9, 10}, .boostTimer = 11,
        .shieldTimer = 12, .stunTimer = 13, .pulseTimer = 14, .shakeTimer = 15, .height = 16, .verticalSpeed = 17,
        .draft = 18, .nextCpuSurge = 19, .hitCount = 51, .pickupCount = 52, .item = ItemKind::pulse, .useHeld = true};
    // clang-format on
    state.race.course.pickups[0].respawnTimer = 32;

    // The cast compiles only if the snapshot is exactly 660 bytes: 13 header words, 4 boats of 27
    // words, and 44 words after them.
    const auto words = std::bit_cast<std::array<std::uint32_t, 165>>(writeRaceSnapshot(state));
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    using Words = std::vector<std::uint32_t>;
    EXPECT_EQ(Words(&words[0], &words[13]),
              (Words{0x3152564b, 4711, 2, 3, 3, 7, 0, bits(30), bits(31), 41, 42, 43, 44}));
    const std::uint32_t* const boat = &words[lastBoatAt / 4];
    // The values follow the wire order, which is not the order of the struct: lateral is word 0
    // and distance word 1.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(boat[i], bits(static_cast<float>(i + 1))) << i;
    }
    // Each 64-bit hit mask travels low half first. The tenth word already lies behind the last
    // boat and is the first pickup's timer.
    EXPECT_EQ(Words(boat + 18, boat + 28), (Words{3, 1, 0x21, 0x22, 0x23, 0x24, bits(19), 51, 52, bits(32)}));
}

// One refused snapshot would throw every guest out of the room.
TEST(RaceSnapshot, EveryStepOfARealRaceIsAcceptedAndReproduced) {
    for (std::uint32_t race = 0; race < 12; ++race) {
        const RiverKind river = riverAfter(RiverKind::alpine, race);
        GameState host = gameOnSeat(hostSeat, river, race * 83'333);
        GameState guest = gameOnSeat(1, river, race * 83'333);
        // The guest takes no step of its own, so whatever the snapshot failed to carry would show
        // as a difference.
        while (host.phase != Phase::results) {
            host.phoneControls[0] = cpuRacerInput(host.race, 0);
            host.net.inputWord[1] = packInputWord(0, {.stickX = race % 2 == 0 ? -1.0F : 1.0F, .stickY = -1});
            advanceRace(host, fixedStepSeconds);
            const RaceSnapshot snapshot = writeRaceSnapshot(host);
            // The check runs against the guest as the previous step left it, as it would for a
            // real arrival.
            ASSERT_TRUE(checkRaceSnapshot(guest, snapshot)) << "race " << race << ", step " << host.stepCount;
            ASSERT_TRUE(applyRaceSnapshot(guest, snapshot));
            ASSERT_TRUE(guest.race.boats == host.race.boats && guest.race.course == host.race.course);
        }
        EXPECT_EQ(guest.phase, Phase::results);
        EXPECT_EQ(guest.cupPoints, host.cupPoints);
        EXPECT_EQ(guest.cupTime, host.cupTime);
    }
}

TEST(RaceSnapshot, NumbersMustStayWithinTheirLimits) {
    const GameState guest = gameOnSeat(1);
    const RaceSnapshot good = writeRaceSnapshot(hostAfter(600));
    // About 10 s after 600 steps. Split times may not lie beyond it, and the finish time must be 0
    // while the boat is still on its way.
    const float clock = good.raceClock;
    const std::size_t boat = lastBoatAt;
    const struct {
        std::size_t offset;
        float low, high;
    } limits[] = {
        {32, 0, 16},        {656, 0, 1.25F},      {boat, -40, 40},   {boat + 8, -100, 100},     {boat + 12, 0, 60},
        {boat + 16, -2, 2}, {boat + 20, 0, 1},    {boat + 24, 0, 0}, {boat + 28, 0, clock},     {boat + 36, 0, clock},
        {boat + 40, 0, 3},  {boat + 44, 0, 5},    {boat + 48, 0, 1}, {boat + 52, 0, 1},         {boat + 56, 0, 1},
        {boat + 60, 0, 20}, {boat + 64, -40, 10}, {boat + 68, 0, 1}, {boat + 96, 0, clock + 3}, {countdownAt, 0, 0},
    };
    for (const auto& [offset, low, high] : limits) {
        for (const float value : {low, high}) {
            EXPECT_TRUE(checkRaceSnapshot(guest, with(good, offset, value))) << offset << ": " << value;
        }
        // The neighbouring floats show that both limits are inclusive and exact. NaN needs its own
        // case because it compares false with everything, so a test for "too low or too high"
        // would let it pass.
        for (const float value : {std::nextafter(low, -INFINITY), std::nextafter(high, INFINITY), NAN}) {
            EXPECT_FALSE(checkRaceSnapshot(guest, with(good, offset, value))) << offset << ": " << value;
        }
    }
    const std::pair<std::size_t, int> maxima[] = {{boat + 72, 3}, {boat + 76, 1}, {boat + 100, 88}, {boat + 104, 2048}};
    for (const auto& [offset, most] : maxima) {
        EXPECT_TRUE(checkRaceSnapshot(guest, with(good, offset, most))) << offset;
        EXPECT_FALSE(checkRaceSnapshot(guest, with(good, offset, most + 1))) << offset;
    }
}

TEST(RaceSnapshot, MustAgreeWithOurRaceAndWithItself) {
    const GameState guest = gameOnSeat(1);
    const RaceSnapshot counting = writeRaceSnapshot(guest);
    const RaceSnapshot racing = writeRaceSnapshot(hostAfter(600));
    // The distance and the finish time must agree: at the line with time 0 is refused, and the
    // same boat with 9 s on a clock of about 10 s is accepted.
    const RaceSnapshot atLine = with(racing, lastBoatAt + 4, guest.race.course.length);
    const RaceSnapshot afterAnHour = with(racing, clockAt, 3600.0F);
    // The cases with 256 added would look right again if the word were cut to a byte before the
    // comparison: 2 + 256 becomes 2. The clock may stray from the steps: 600 steps make 10 s, 19.0
    // still passes and 19.1 does not. An hour is 3600 * 60 = 216'000 steps; one more is just a
    // sixtieth of a second off the clock, so that refusal comes from a cap on the steps.
    const struct {
        const char* name;
        RaceSnapshot snapshot;
        bool accepted;
    } cases[] = {
        {"another magic", with(racing, 0, 0x3252564b), false},
        {"another seed", with(racing, 4, 4712), false},
        {"another river", with(racing, 8, 2 + 256), false},
        {"other players", with(racing, 12, 4), false},
        {"paused", with(racing, phaseAt, 4), false},
        {"a phase beyond a byte", with(racing, phaseAt, 3 + 256), false},
        {"a full countdown", counting, true},
        {"too long a countdown", with(counting, countdownAt, 3.1F), false},
        {"a countdown at 0", with(counting, countdownAt, 0.0F), false},
        {"steps in the countdown", with(counting, stepsAt, 1), false},
        {"a drifting clock", with(racing, clockAt, 19.0F), true},
        {"a wrong clock", with(racing, clockAt, 19.1F), false},
        {"an hour of steps", with(afterAnHour, stepsAt, 216'000), true},
        {"more steps", with(afterAnHour, stepsAt, 216'001), false},
        {"before the start", with(racing, lastBoatAt + 4, -1.0F), false},
        {"beyond the finish", with(racing, lastBoatAt + 4, guest.race.course.length + 1), false},
        {"at the line without a time", atLine, false},
        {"finished", with(atLine, lastBoatAt + 24, 9.0F), true},
        {"finished in the future", with(atLine, lastBoatAt + 24, 11.0F), false},
    };
    for (const auto& [name, snapshot, accepted] : cases) {
        EXPECT_EQ(checkRaceSnapshot(guest, snapshot), accepted) << name;
    }
}

TEST(RaceSnapshot, IsAppliedOnlyWhenItBringsNews) {
    GameState guest = gameOnSeat(1);
    const RaceSnapshot counting = writeRaceSnapshot(guest);
    const RaceSnapshot racing = writeRaceSnapshot(hostAfter(60));
    // The order matters, as each arrival meets the state left by those before it. A later phase
    // counts first, then more steps, or less time left in the countdown. Thus phase 5 is news at
    // the same 60 steps, and a racing snapshot with 61 steps is old after it.
    const std::pair<RaceSnapshot, bool> arrivals[] = {
        {counting, true},
        {counting, false},
        {with(counting, countdownAt, 2.0F), true},
        {with(counting, countdownAt, 2.5F), false},
        {racing, true},
        {racing, false},
        {with(racing, stepsAt, 59), false},
        {with(racing, phaseAt, 5), true},
        {with(racing, stepsAt, 61), false},
    };
    for (const auto& arrival : arrivals) {
        // Cleared before the copy is taken, so that 0.75 proves an accepted arrival and a refused
        // one must leave the guest entirely unchanged.
        guest.net.paceBudget = 0;
        const GameState before = guest;
        EXPECT_EQ(applyRaceSnapshot(guest, arrival.first), arrival.second) << &arrival - arrivals;
        EXPECT_TRUE(arrival.second ? guest.net.paceBudget == 0.75F : guest == before) << &arrival - arrivals;
    }
}

TEST(RaceSnapshot, AGuestGlidesOverSmallErrorsAndJumpsOverLargeOnes) {
    const GameState truth = hostAfter(60);
    for (const std::size_t seat : {hostSeat, std::size_t{1}}) {
        GameState game = truth;
        game.net.localSeat = seat;
        // A glide still in progress. The new error is added to it: 1 + 2 = 3 for lateral, while
        // the heading has no new error and stays at 0.5.
        game.net.smoothing[0] = {.lateral = 1, .heading = 0.5F};
        game.race.boats[0].lateral += 2;
        game.race.boats[1].distance += 4.9F;
        // Just over the limit for distance, where boat 1 is just under it. Boat 3 does the same
        // for lateral, with a negative error.
        game.race.boats[2].distance += 5.1F;
        game.race.boats[3].lateral -= 4.1F;
        applyRaceSnapshot(game, writeRaceSnapshot(truth));

        // The host's own race is the true one, so it drops all smoothing, even what was there
        // before.
        const float share = seat == hostSeat ? 0 : 1;
        EXPECT_NEAR(game.net.smoothing[0].lateral, 3 * share, 1e-5);
        EXPECT_EQ(game.net.smoothing[0].heading, 0.5F * share);
        EXPECT_NEAR(game.net.smoothing[1].distance, 4.9F * share, 1e-5);
        EXPECT_EQ(game.net.smoothing[2], Smoothing{});
        EXPECT_EQ(game.net.smoothing[3], Smoothing{});
    }
}

TEST(RaceSnapshot, TheAnswersWordsFollowTheSnapshotsAndOursStays) {
    GameState host = hostAfter(60);
    const InputWord surging = packInputWord(0, {.surge = true});
    // Released, pressed and released again since the snapshot: the held bit is clear as if nothing
    // had happened, and the change shows only in the rest of the word.
    const InputWord tappedAgain = packInputWord(packInputWord(surging & ~surgeHeldBit, {.surge = true}), {});
    host.net.inputWord = {surging, surging, surging, 0};
    RoomAnswer room = testRoom(1, 1);
    room.snapshot = writeRaceSnapshot(host);
    room.inputs = {surging, 5, tappedAgain, 6};

    GameState guest = gameOnSeat(1);
    // A marker for our own word, which neither the snapshot nor the answer's 5 may replace.
    guest.net.inputWord[1] = 99;
    ASSERT_TRUE(followOnlineRace(guest, room));
    // Boat 3 keeps 0 and not the answer's 6, as the header counts three players.
    EXPECT_EQ(guest.net.inputWord, (PerBoat<InputWord>{surging, 99, tappedAgain, 0}));
    // Boat 2's extra tap is kept as an edge. Boat 0 has the same word in snapshot and answer, so
    // no edge is left over.
    EXPECT_EQ(guest.net.remoteEdges, (PerBoat<InputWord>{0, 0, surgeHeldBit, 0}));
    EXPECT_EQ(guest.race.surgeLatch, (PerBoat<bool>{true, false, true, false}));
}

} // namespace
} // namespace kestrovane
