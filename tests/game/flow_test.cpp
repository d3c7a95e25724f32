/*
 * Drives the game's phases without a window: frames go in through `advanceRace`, keys, pad buttons
 * and clicks through the command handlers, and the tests read the resulting state. Most start from
 * `gameIn`, which sets up a phase, and `afterKeys`, which plays a list of keys on a copy. Ranking
 * and results are checked on boats filled in by hand. Whole states or races are often compared, so
 * a field that changes by accident fails as well.
 */
#include "base/maths.h"
#include "game/advance.h"
#include "game/commands.h"
#include "game/flow.h"
#include "game/race_step.h"
#include "game/ranking.h"
#include "game/smoke_scenes.h"
#include "game/views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kestrovane {
namespace {

// The phase is written directly at the end, so a race can be put into results or pause without
// running what normally leads there.
GameState gameIn(Phase phase, std::size_t players = 1) {
    GameState state;
    state.setup.players = players;
    if (phase == Phase::title) {
        backToRiverSelect(state);
    } else {
        startRace(state);
    }
    state.phase = phase;
    return state;
}

// Works on its own copy, so one starting state can serve for many separate key presses.
GameState afterKeys(GameState state, const std::vector<Key>& keys) {
    for (const Key key : keys) {
        handleCommandKey(state, key);
    }
    return state;
}

// A step is 1/60 s and what is left over carries on to the next frame: 0.01 + 0.01 gives one step
// and keeps 0.0033. The stall of 0.5 s counts as 0.2 s, which is 12 more steps. Negative and NaN
// times add nothing and do not spoil the remainder, so 0.015 still completes a step.
TEST(Advance, FramesBecomeFixedStepsAndAStallIsCutShort) {
    GameState state = gameIn(Phase::racing);
    const struct {
        float seconds;
        std::uint32_t stepsSoFar;
    } frames[] = {{0.01F, 0}, {0.01F, 1}, {0.5F, 13}, {-1, 13}, {NAN, 13}, {0.015F, 14}};
    for (const auto& [seconds, stepsSoFar] : frames) {
        advanceRace(state, seconds);
        EXPECT_EQ(state.stepCount, stepsSoFar) << seconds;
    }
}

TEST(Advance, OnlyTheToastFadesInAPause) {
    GameState state = afterKeys(gameIn(Phase::countdown), {Key::p, Key::k});
    GameState expected = state;
    // The toast started at 2 s. Comparing everything else shows that the pause does not bank time
    // for later steps either.
    expected.toastTimer = 1.875F;
    advanceRace(state, 0.125F);
    EXPECT_EQ(state, expected);
}

TEST(Advance, TheAttractRaceWaitsForSeedEntryAndStartsOverWhenTheFirstBoatIsHome) {
    GameState state = afterKeys(gameIn(Phase::title), {Key::n});
    const RaceBlock start = state.race;
    advanceRace(state, 0.1F);
    // Seed entry is open after the key n, so the race stands still until escape closes it.
    EXPECT_EQ(state.race, start);

    handleCommandKey(state, Key::escape);
    int frames = 0;
    // The race equals its start before the first step, so the check has to come after it. The
    // limit ends the loop if the race never starts over.
    do {
        advanceRace(state, fixedStepSeconds);
    } while (++frames < 5000 && state.race != start);
    EXPECT_EQ(frames, 3306); // Boat 0 takes 55.097 s.
}

TEST(Advance, AGuestStopsAtItsPaceBudgetAndLeavesTheResultsToTheHost) {
    GameState state = gameIn(Phase::racing, 2);
    state.net = {.localSeat = 1, .online = true, .smoothing = {{{1, 1, 1, 1}}}, .paceBudget = 0.11F};
    advanceRace(state, 0.2F);
    advanceRace(state, 0.1F);
    // The budget of 0.11 s pays for six steps of 1/60 s, although 0.3 s have passed.
    EXPECT_EQ(state.stepCount, 6);
    // Smoothing fades with the time of the frames, not of the steps: 0.3 s at a rate of 14 per
    // second gives 4.2.
    EXPECT_NEAR(state.net.smoothing[0].heading, std::exp(-4.2), 1e-6);

    state.net.paceBudget = 1;
    state.race.finishCountdown = 0.01F;
    advanceRace(state, 0.1F);
    // The countdown runs out and the race is over, but a guest stays in the racing phase.
    EXPECT_TRUE(state.race.raceOver);
    EXPECT_EQ(state.phase, Phase::racing);
}

TEST(Ranking, FinishersLeadByTimeThenTheRestByDistanceAndTiesGoToTheLowerBoat) {
    // A finish time of 0 means still on the river. Boat 3 leads with 8 s even though its distance
    // is 0, then boat 1 with 9 s, then the others by distance.
    const Boats mixed{{{.distance = 90}, {.distance = 80, .finishTime = 9}, {.distance = 95}, {.finishTime = 8}}};
    EXPECT_EQ(raceRanking(mixed), (Ranking{3, 1, 2, 0}));
    // Places count from 1, boats from 0.
    EXPECT_EQ(boatPlace(mixed, 0), 4);
    EXPECT_EQ(raceRanking({{{}, {.finishTime = 8}, {}, {.finishTime = 8}}}), (Ranking{1, 3, 0, 2}));
}

TEST(Ranking, ACupGoesByPointsAndThenByTime) {
    GameState state{.cupTime = {100, 130, 120, 100}, .cupPoints = {6, 16, 16, 6}};
    EXPECT_EQ(resultsRanking(state), (Ranking{0, 1, 2, 3}));
    state.setup.cupFormat = true;
    // Boats 1 and 2 have 16 points each, and 120 s beats 130 s. Boats 0 and 3 tie on both, so the
    // lower number goes first.
    EXPECT_EQ(resultsRanking(state), (Ranking{2, 1, 0, 3}));
}

TEST(Results, FinishersScoreAndOnlyAnOfflinePlayerSetsABestTime) {
    const struct {
        bool online;
        // A best time of 0 means that none is set yet. Equalling the old time is no new best.
        float bestBefore, bestAfter;
    } cases[] = {{false, 0, 55}, {false, 56, 55}, {false, 55, 55}, {true, 0, 0}};
    for (const auto& [online, bestBefore, bestAfter] : cases) {
        GameState state = gameIn(Phase::racing, 3);
        state.net.online = online;
        state.cupRound = 1;
        state.setup.bestTime[1] = bestBefore;
        state.race.raceClock = 66;
        // Boats 0 to 2 are players and boat 3 is not, so its 50 s scores the most points but sets
        // no best time; the fastest player's 55 s does. Boat 2 has not finished: it gets no points
        // and is charged the race clock plus 60, 66 + 60 = 126.
        state.race.boats = {{{.finishTime = 58}, {.finishTime = 55}, {}, {.finishTime = 50}}};
        finishRace(state);
        EXPECT_EQ(state.cupPoints, (PerBoat<int>{4, 6, 0, 10}));
        EXPECT_EQ(state.cupTime, (PerBoat<float>{58, 55, 126, 50}));
        EXPECT_EQ(state.setup.bestTime, (std::array<float, 3>{0, bestAfter, 0}));
        EXPECT_EQ(state.newBest, bestAfter != bestBefore);
    }
}

TEST(Commands, TitleKeysChangeTheSetup) {
    using enum Key;
    // The number of players wraps between 1 and 4, and rivers wrap too. A seed takes six digits
    // and ignores a seventh, other letters and the keypad, so the line with 4, 9, backspace and 2
    // gives 42. Escape drops what was typed, and enter on an empty entry keeps the old seed.
    const struct {
        std::vector<Key> keys;
        LocalSetup setup;
    } cases[] = {
        {{up, w}, {.players = 3, .seed = defaultSeed}},
        {{down, s}, {.players = 3, .seed = defaultSeed}},
        {{digit4, digit5, up}, {.players = 1, .seed = defaultSeed}},
        {{left}, {.river = RiverKind::canyon, .seed = defaultSeed}},
        {{a, d, right}, {.river = RiverKind::swamp, .seed = defaultSeed}},
        {{c, k}, {.seed = defaultSeed, .cupFormat = true, .firstPadDrivesP2 = true}},
        {{y}, {.seed = 429584}},
        {{n, digit1, digit2, digit3, digit4, digit5, digit6, digit7, enter}, {.seed = 123456}},
        {{n, backspace, digit4, keypad1, c, digit9, backspace, digit2, enter}, {.seed = 42}},
        {{n, digit0, enter}, {.seed = 0}},
        {{n, digit4, escape, n, enter}, {.seed = defaultSeed}},
    };
    for (const auto& [keys, setup] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        const GameState state = afterKeys(gameIn(Phase::title), keys);
        EXPECT_EQ(state.setup, setup);
        // The course must be regenerated at once, not only when the race starts.
        EXPECT_EQ(state.race.course.seed, setup.seed);
        EXPECT_EQ(state.race.course.riverKind, setup.river);
        EXPECT_FALSE(state.seedEntry || state.quitRequested || state.phase != Phase::title);
    }
}

// The key turns the setting on in both cases, but with one player the pad stays with P1.
TEST(Commands, TheToastNamesThePlayerThatTheFirstPadReallyDrives) {
    EXPECT_EQ(afterKeys(gameIn(Phase::title, 1), {Key::k}).toastText, "First pad drives P1");
    EXPECT_EQ(afterKeys(gameIn(Phase::title, 2), {Key::k}).toastText, "First pad drives P2");
}

TEST(Commands, EachPhaseIsLeftByItsOwnKeysAndNoneOnline) {
    using enum Key;
    // Exits are found by counting up through the key codes, so each list has to follow the order
    // of the enumeration.
    const struct {
        Phase from;
        std::vector<std::pair<Key, Phase>> exits;
    } phases[] = {
        {Phase::title, {{enter, Phase::countdown}, {space, Phase::countdown}, {h, Phase::guide}}},
        {Phase::guide, {{enter, Phase::title}, {escape, Phase::title}, {space, Phase::title}, {h, Phase::title}}},
        {Phase::countdown, {{escape, Phase::paused}, {p, Phase::paused}}},
        {Phase::racing, {{escape, Phase::paused}, {p, Phase::paused}}},
        {Phase::paused,
         {{enter, Phase::racing},
          {escape, Phase::racing},
          {h, Phase::guide},
          {m, Phase::title},
          {p, Phase::racing},
          {r, Phase::countdown}}},
        {Phase::results,
         {{enter, Phase::countdown}, {escape, Phase::title}, {space, Phase::countdown}, {m, Phase::title}}},
    };
    for (const auto& [from, exits] : phases) {
        const GameState offline = gameIn(from);
        GameState online = offline;
        online.net.online = true;
        std::vector<std::pair<Key, Phase>> found;
        // Every key is tried, so one that leaves a phase without being listed fails. Online, no
        // key may change any part of the state.
        for (std::size_t code = 0; code < keyCount; ++code) {
            const auto key = static_cast<Key>(code);
            if (const Phase to = afterKeys(offline, {key}).phase; to != from) {
                found.emplace_back(key, to);
            }
            EXPECT_TRUE(afterKeys(online, {key}) == online) << code;
        }
        EXPECT_EQ(found, exits) << indexOf(from);
    }
}

TEST(Commands, OnlyStartActsOnAPadDuringARace) {
    for (std::size_t button = 0; button < padButtonCount; ++button) {
        // A fresh game for each button, since a pause would otherwise last into the next one.
        GameState state = gameIn(Phase::racing);
        padButtonCommand(state, static_cast<PadButton>(button));
        EXPECT_EQ(state.phase == Phase::paused, button == indexOf(PadButton::start)) << button;
    }
}

TEST(Clicks, EveryViewHasItsOwnPauseAndCameraButtons) {
    // Pairs such as 452 and 453 mark the edge of a button. With three players the point 1038, 420
    // does nothing; with four it switches the last camera.
    const struct {
        std::size_t players;
        Point point;
        PerBoat<bool> cameras;
        bool pauses;
    } cases[] = {
        {1, {640, 50}, {}, true},
        {1, {640, 106}, {}, false},
        {1, {797, 50}, {true}, false},
        {2, {640, 452}, {}, true},
        {2, {640, 453}, {}, false},
        {2, {718, 420}, {false, true}, false},
        {3, {960, 420}, {}, true},
        {3, {640, 20}, {}, false},
        {3, {398, 420}, {false, false, true}, false},
        {3, {1038, 420}, {}, false},
        {4, {1038, 420}, {false, false, false, true}, false},
    };
    for (const auto& [players, point, cameras, pauses] : cases) {
        SCOPED_TRACE(testing::Message() << players << " players at " << point.x << ", " << point.y);
        GameState state = gameIn(Phase::racing, players);
        handleClick(state, point);
        EXPECT_EQ(state.inBoatCamera, cameras);
        EXPECT_EQ(state.phase == Phase::paused, pauses);
    }
}

TEST(SmokeScenes, EachStopsWhereThereIsSomethingToSee) {
    const struct {
        Phase phase;
        std::size_t views, watched;
        float distance;
    } scenes[smokeSceneCount] = {
        {Phase::title, 1, 0, 0},   {Phase::guide, 1, 0, 0},   {Phase::countdown, 1, 0, 0},
        {Phase::racing, 1, 0, 28}, {Phase::racing, 1, 0, 39}, {Phase::racing, 1, 0, 113},
        {Phase::racing, 2, 0, 28}, {Phase::racing, 4, 3, 39}, {Phase::results, 1, 0, 572},
    };
    // One state serves all scenes in turn, so each must set itself up over whatever the one before
    // left behind.
    GameState state;
    for (std::size_t scene = 0; scene < smokeSceneCount; ++scene) {
        SCOPED_TRACE(scene);
        const auto& [phase, views, watched, distance] = scenes[scene];
        setUpSmokeScene(state, scene);
        EXPECT_EQ(state.phase, phase);
        EXPECT_EQ(viewCount(state), views);
        // Accepts a boat from the given distance to 0.4 beyond it, because a scene stops at a
        // whole step and not exactly on the mark.
        EXPECT_NEAR(state.race.boats[watched].distance, distance + 0.2F, 0.201);
    }
}

} // namespace
} // namespace kestrovane
