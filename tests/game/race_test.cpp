/*
 * Checks the river race by stepping a race state and comparing boats with known numbers. Whole
 * races on generated courses are compared bit for bit. The other cases start from a fixture with
 * an empty river, place boats, teeth and gems by hand, and advance it with `step` or run just the
 * collision pass. State carries over between steps and table cases, so a case that needs a fresh
 * river calls `reset` first.
 */
#include "game/course_generator.h"
#include "game/cpu_racer.h"
#include "game/race_step.h"
#include "game/sub_step.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

// The comparisons are exact, so merely reordering float operations in the simulation can fail this
// test. Nine significant digits are enough to identify a float uniquely. The limit of 10,000 steps
// ends a race that never finishes.
TEST(KnownRaces, FourCpuRacersFinishAtTheSameBits) {
    const struct {
        RiverKind river;
        int steps;
        PerBoat<float> finishTimes;
        std::array<float, splitCount> firstBoatSplits;
        PerBoat<std::uint32_t> hits, gems;
    } races[] = {
        // clang-format off
        {RiverKind::alpine, 3620, {55.0971909F, 57.6103287F, 59.684433F, 60.3186417F},
         {14.4008684F, 27.2101345F, 40.1812248F}, {2, 4, 2, 3}, {6, 9, 8, 8}},
        {RiverKind::swamp, 3300, {53.5444756F, 54.9970398F, 51.6187744F, 51.398777F},
         {14.5895185F, 27.5452003F, 40.8002396F}, {3, 1, 3, 3}, {4, 4, 8, 7}},
        {RiverKind::canyon, 4020, {65.158844F, 64.0367508F, 66.9952774F, 62.4811211F},
         {17.9870548F, 33.0765495F, 48.4128609F}, {2, 1, 4, 3}, {4, 9, 4, 6}},
        // clang-format on
    };
    for (const auto& known : races) {
        RaceBlock race;
        generateCourse(race, known.river, defaultSeed, 0);
        int steps = 0;
        for (; !race.raceOver && steps < 10'000; ++steps) {
            stepRace(race, {}, fixedStepSeconds);
        }
        EXPECT_EQ(steps, known.steps);
        EXPECT_EQ(race.boats[0].splitTime, known.firstBoatSplits);
        for (std::size_t index = 0; index < boatCount; ++index) {
            EXPECT_EQ(race.boats[index].finishTime, known.finishTimes[index]);
            EXPECT_EQ(race.boats[index].hitCount, known.hits[index]);
            EXPECT_EQ(race.boats[index].pickupCount, known.gems[index]);
        }
    }
}

/// Four people on a straight, empty river, 100 m apart.
class Race : public testing::Test {
protected:
    // Assigning into `race` keeps the references `boat` and `rival` valid.
    void reset() { race = start; }

    // The input goes to the first boat, and the other three get a default one. Repeating it over
    // several steps means holding a button down, not pressing it again.
    void step(const BoatInput& input = {}, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            stepRace(race, {input}, fixedStepSeconds);
        }
    }

    /// Only the teeth and banks, on boats that stay where they are put.
    void meetTeeth() { hitTeethAndBanks(race, {}); }

    void addTooth(const Obstacle& tooth) { race.course.obstacles[race.course.obstacleCount++] = tooth; }
    void addGem(const Pickup& gem) { race.course.pickups[race.course.pickupCount++] = gem; }

    const RaceBlock start{.boats = {{{.distance = 10}, {.distance = 110}, {.distance = 210}, {.distance = 310}}},
                          .humanCount = 4};
    RaceBlock race = start;
    Boat& boat = race.boats[0];
    Boat& rival = race.boats[1];
};

TEST_F(Race, ASpanIsCutIntoEqualSubStepsOfAtMostAFixedStep) {
    // A span of 0.02 s takes two sub-steps, so a fixed step is shorter than that and 15 of them
    // fall short of 0.3 s: the rest of a long span is dropped. Zero and negative spans change
    // nothing.
    const struct {
        float span;
        int subSteps;
        float subStep;
    } cases[] = {{0.3F, 15, fixedStepSeconds}, {0.02F, 2, 0.01F}, {0, 0, 0}, {-1, 0, 0}};
    for (const auto& [span, subSteps, subStep] : cases) {
        RaceBlock piecemeal = race;
        for (int i = 0; i < subSteps; ++i) {
            stepRace(piecemeal, {}, subStep);
        }
        stepRace(race, {}, span);
        EXPECT_EQ(race, piecemeal) << span;
    }
}

TEST_F(Race, ABoatSettlesAtTheCurrentPlusItsPaddling) {
    // Midstream, the current alone gives 2.9. Full paddling adds 5.5 to make 8.4, and a boost
    // another 7.4 to make 15.8. A surge adds 10 with the stick at rest but 5 with it half forward.
    // The timers of 9 s outlast the 120 steps, so no effect ends before the speed is read.
    const struct {
        BoatInput input;
        Boat boat;
        float speed;
    } cases[] = {
        {{}, {}, 2.9F},
        {{.stickY = -1}, {}, 8.4F},
        {{.stickY = 1}, {}, 1.75F},
        {{.stickY = 1}, {.lateral = 7.2F}, 1.269F},
        {{.stickY = -1}, {.boostTimer = 9}, 15.8F},
        {{.stickY = -1}, {.stunTimer = 9}, 3.505F},
        {{}, {.surgeTimer = 9}, 12.9F},
        {{.stickY = -0.5F}, {.surgeTimer = 9}, 7.9F},
        {{.stickX = 1, .stickY = -1}, {}, 6.789F},
    };
    for (const auto& [input, initial, speed] : cases) {
        boat = initial;
        for (int i = 0; i < 120; ++i) {
            // The speed depends on the position across the river, so steering must not move the
            // boat while it settles.
            boat.lateral = initial.lateral;
            step(input);
        }
        EXPECT_NEAR(boat.speed, speed, 0.01);
    }
}

TEST_F(Race, EachPressIsOneStrokeAndOnlyOnTheWater) {
    step({.surge = true});
    // The timer is set and then counted down in the same step, hence one step less than a full
    // stroke.
    EXPECT_EQ(boat.surgeTimer, surgeSeconds - fixedStepSeconds);
    step({.surge = true}, 60);
    EXPECT_EQ(boat.surgeTimer, 0);

    for (const Boat& unable : {Boat{.surgeTimer = 0.1F}, Boat{.stunTimer = 1}, Boat{.height = 1}}) {
        // This step releases the button, so the next one is a new press, refused only because of
        // the boat's state.
        step();
        boat = unable;
        step({.surge = true});
        EXPECT_LT(boat.surgeTimer, 0.1F);
    }
}

TEST_F(Race, AnItemIsKeptUntilANewPressOutsideAStun) {
    boat.item = ItemKind::boost;
    boat.stunTimer = 0.1F;
    // The button stays down well past the end of the stun. A press made during the stun is spent,
    // and holding on does not fire the item later.
    step({.useItem = true}, 30);
    EXPECT_EQ(boat.item, ItemKind::boost);

    step();
    step({.useItem = true});
    EXPECT_EQ(boat.item, ItemKind::none);
    EXPECT_EQ(boat.boostTimer, boostSeconds - fixedStepSeconds);
}

TEST_F(Race, APulseStunsOnlyUnprotectedRivalsWithinTwelveMetres) {
    // The pulse starts at 10 m. A rival at 21.9 is 11.9 m away and struck. One at 21 and 5 m
    // across is about 12.08 m away and missed, so the reach counts both directions together.
    const struct {
        Boat rival;
        bool struck;
    } cases[] = {
        {{.distance = 21.9F}, true},
        {{.distance = 21, .lateral = 5}, false},
        {{.distance = 15, .shieldTimer = 1}, false},
        {{.distance = 15, .item = ItemKind::shield}, false}, // Raised in the same step.
        {{.distance = 15, .height = 1.1F}, false},
        {{.distance = 15, .finishTime = 1}, false},
    };
    for (const auto& [initial, struck] : cases) {
        reset();
        boat.item = ItemKind::pulse;
        rival = initial;
        // The rival's press matters when it holds a shield: that must be up before the pulse
        // strikes, although the pulse's owner comes first in the array.
        stepRace(race, {{{.useItem = true}, {.useItem = true}}}, fixedStepSeconds);
        EXPECT_EQ(rival.stunned(), struck) << initial.distance;
        EXPECT_FALSE(boat.stunned());
    }
}

// Six steps build up 0.185, about 0.031 each. Three steps beside the rival take away 0.14, about
// 0.047 each, so draft fades faster than it builds.
TEST_F(Race, DraftBuildsBehindAFastBoatAndFadesBesideIt) {
    boat.speed = 8;
    rival = {.distance = 15, .speed = 8};
    step({}, 6);
    EXPECT_NEAR(boat.draft, 0.185, 1e-5);
    EXPECT_EQ(rival.draft, 0);

    rival.lateral = 2;
    step({}, 3);
    EXPECT_NEAR(boat.draft, 0.045, 1e-5);
}

TEST_F(Race, AGemFillsEmptyHandsAndComesBack) {
    addGem({.distance = 11, .lateral = 1, .kind = ItemKind::shield});
    rival = {.distance = 11, .lateral = 2};
    step();
    EXPECT_EQ(boat.item, ItemKind::shield);
    EXPECT_EQ(rival.item, ItemKind::none);

    step({}, 76);
    // Back at the gem with full hands: a respawn timer of zero shows both that the gem has
    // returned and that it was not taken again.
    boat.distance = 11;
    step();
    EXPECT_EQ(boat.pickupCount, 1);
    EXPECT_EQ(race.course.pickups[0].respawnTimer, 0);
}

TEST_F(Race, AFallLaunchesABoatOverTeethAndItsLandingSpeedsItUp) {
    race.course.drops[race.course.dropCount++] = {10.01F, 6};
    addTooth({.distance = 13, .size = 1});
    boat.speed = 3;
    step();
    ASSERT_TRUE(boat.airborne());
    EXPECT_EQ(boat.speed, 7.4F);

    for (int i = 0; i < 120 && boat.airborne(); ++i) {
        step({.stickY = 1});
    }
    EXPECT_FLOAT_EQ(boat.speed, 9);
    EXPECT_EQ(boat.hitCount, 0);
}

TEST_F(Race, AToothStrikesOnceAndAShieldUsesThatOnceUp) {
    const struct {
        ObstacleKind kind;
        float phase, stun, kick;
    } teeth[] = {{ObstacleKind::fixed, 0, 0.52F, 5.8F},
                 {ObstacleKind::swaying, 0, 0.4F, 5.8F},
                 {ObstacleKind::periodic, 0, 0.48F, 5.8F},
                 {ObstacleKind::periodic, 2.5F, 0.7F, -8.3F}};
    for (const auto& [kind, phase, stun, kick] : teeth) {
        for (const bool shielded : {false, true}) {
            reset();
            addTooth({.distance = 10.5F, .size = 1.5F, .phase = phase, .lateral = -0.5F, .sway = -0.1F, .kind = kind});
            boat.shieldTimer = shielded ? 1 : 0;
            step();
            EXPECT_FLOAT_EQ(boat.stunTimer, shielded ? 0 : stun);
            if (!shielded) {
                EXPECT_FLOAT_EQ(boat.lateralSpeed, kick);
            }

            // Only the record of teeth already met survives. The shield is gone, so in the
            // shielded round it is this record that prevents a stun: a blocked blow still counts
            // as the tooth's one strike.
            boat = {.hitMask = boat.hitMask, .distance = 10};
            step();
            EXPECT_FALSE(boat.stunned());
            EXPECT_EQ(boat.lateral > 1, kind == ObstacleKind::fixed) << "only a rock stays in the way";
        }
    }
}

TEST_F(Race, ABoatDeadOnARockGoesTheWayItSlidesOrElseTowardsMidstream) {
    // Each boat sits 5 mm off the rock's centre, on the side opposite to the one it must take. A
    // slide of 2 decides the side, but 0.3 is too slow, and midstream decides instead. Beside the
    // rock at 2 the boat ends at 2 - 1.55 = 0.45.
    const struct {
        float rock, lateral, lateralSpeed, side;
    } cases[] = {{0, 0.005F, -2, -1}, {0, -0.005F, 2, 1}, {2, 2.005F, 0.3F, -1}, {-2, -2.005F, -0.3F, 1}};
    for (const auto& [rock, lateral, lateralSpeed, side] : cases) {
        reset();
        addTooth({.distance = 10, .size = 1, .lateral = rock});
        boat.lateral = lateral;
        boat.lateralSpeed = lateralSpeed;
        meetTeeth();
        EXPECT_FLOAT_EQ(boat.lateral, rock + 1.55F * side) << lateral;
        EXPECT_EQ(boat.lateralSpeed, 5.8F * side) << lateral;
    }
}

// Every peer must agree on whether a boat grazed a tooth, so the outline's sum is taken in one order.
TEST_F(Race, AMovingToothReachesExactlyToItsOutline) {
    // The struck boat is about 1.96 m from the tooth's place on the course and the missed one only
    // about 1.78 m, so a plain circle around that place could not satisfy both.
    const struct {
        float distance, lateral;
        bool struck;
    } cases[] = {{19.0851192F, 1.72782087F, true}, {21.4967403F, 0.972040236F, false}};
    for (const auto& [distance, lateral, struck] : cases) {
        reset();
        addTooth({.distance = 20, .size = 1.5F, .sway = 1, .kind = ObstacleKind::swaying});
        boat = {.distance = distance, .lateral = lateral};
        meetTeeth();
        EXPECT_EQ(boat.stunned(), struck) << distance;
    }
}

TEST_F(Race, BoatsPushEachOtherApartButAShieldStandsFirm) {
    rival = {.distance = 10, .lateral = 0.35F};
    step();
    EXPECT_NEAR(boat.lateral, -0.5, 0.01);
    EXPECT_NEAR(rival.lateral, 0.85, 0.01);

    // The shielded boat stays put, and the rival still moves only its own half of the push, 0.5.
    // The gap therefore ends at 0.85 instead of 1.35.
    boat = {.distance = 10, .shieldTimer = 1};
    rival = {.distance = 10, .lateral = 0.35F};
    step();
    EXPECT_NEAR(boat.lateral, 0, 0.01);
    EXPECT_NEAR(rival.lateral, 0.85, 0.01);
}

TEST_F(Race, TheBankThrowsABoatBack) {
    boat = {.lateral = -7.2F, .lateralSpeed = -9};
    step();
    EXPECT_FLOAT_EQ(boat.lateral, -7.27F);
    EXPECT_NEAR(boat.lateralSpeed, 2, 0.1);
    EXPECT_EQ(boat.shakeTimer, 0.22F);
}

TEST_F(Race, TheFirstFinisherGivesTheOthersSixteenSeconds) {
    // Covering 0.029 m at 2.9 m/s takes 0.01 s, less than a step, so the finishing time is worked
    // out within the step. The sixteen seconds count from there.
    boat = {.distance = race.course.length - 0.029F, .speed = 2.9F};
    step();
    EXPECT_NEAR(boat.finishTime, 0.01, 1e-4);
    EXPECT_EQ(boat.distance, race.course.length);

    step({}, 958);
    EXPECT_FALSE(race.raceOver);
    step({}, 100);
    EXPECT_TRUE(race.raceOver);
    EXPECT_NEAR(race.raceClock, 16.02, 0.02);
}

class CpuRacer : public Race {
protected:
    BoatInput decision() const { return cpuRacerInput(race, 0); }
};

// The gem lies to the right and the racer's lane to the left, so the sign of the steering tells
// which one it heads for.
TEST_F(CpuRacer, LeavesItsLaneForAGemOnlyWithEmptyHands) {
    addGem({.distance = 20, .lateral = 4, .kind = ItemKind::boost});
    EXPECT_EQ(decision().stickX, 0.95F);
    boat.item = ItemKind::pulse;
    EXPECT_LT(decision().stickX, 0);
}

TEST_F(CpuRacer, RaisesItsShieldForAToothAndThenIgnoresIt) {
    boat.item = ItemKind::shield;
    const BoatInput openWater = decision();
    EXPECT_FALSE(openWater.useItem);

    addTooth({.distance = 16, .size = 1.5F, .lateral = -2});
    EXPECT_GT(decision().stickX, 0);
    EXPECT_TRUE(decision().useItem);

    // Asking for a decision uses nothing up, so the item is still in hand. Equal inputs mean that
    // a shielded racer neither swerves nor raises a second shield.
    boat.shieldTimer = 1;
    EXPECT_EQ(decision(), openWater);
}

} // namespace
} // namespace kestrovane
