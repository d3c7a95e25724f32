/*
 * Checks that a river and a seed fully determine a course, that the generator keeps its clear
 * zones, and that sampling a course gives smooth values at any distance. Generator tests compare
 * whole courses or races exactly, so a changed order of random draws shows up. Sampling tests fill
 * in a few fields by hand and leave the rest at their defaults, which makes the expected numbers
 * easy to work out.
 */
#include "game/course_generator.h"
#include "game/teeth.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

// Generates into a temporary race and returns only the course.
Course courseOf(RiverKind river, std::uint32_t seed, std::size_t humans = 0) {
    RaceBlock race;
    generateCourse(race, river, seed, humans);
    return race.course;
}

// The last of each list depends on every draw before it.
TEST(CourseGenerator, TheDefaultSeedGivesTheKnownRivers) {
    const struct {
        RiverKind river;
        float length;
        std::size_t teeth, gems;
        ProfilePoint lastPoint;
        Drop lastFall;
        Pickup lastGem;
        Obstacle lastTooth;
    } rivers[] = {
        // clang-format off
        {RiverKind::alpine, 572, 25, 22, {-8.39788151F, 9.23819637F, 4.50318623F}, {439, 4.96361685F},
         {552, 7.43685436F, 0, ItemKind::shield},
         {534, 2.00871348F, 5.04965639F, 10.391242F, 3.02216315F, ObstacleKind::swaying}},
        {RiverKind::swamp, 502, 19, 18, {-12.6474676F, 8.21504021F, -1.66635227F}, {353, 3.93861604F},
         {445, -3.65228581F, 0, ItemKind::shield},
         {478, 2.13655567F, 0.214701593F, -16.8477306F, 2.99610424F, ObstacleKind::swaying}},
        {RiverKind::canyon, 615, 23, 20, {8.05343056F, 7.2753315F, 0.200367168F}, {500, 6.82775402F},
         {553, -9.8728857F, 0, ItemKind::boost},
         {588, 1.29033518F, 3.54236221F, 2.74328446F, 0, ObstacleKind::fixed}},
        // clang-format on
    };
    for (const auto& known : rivers) {
        SCOPED_TRACE(known.length);
        const Course course = courseOf(known.river, defaultSeed);
        EXPECT_EQ(course.length, known.length);
        // The counts are asserted first, which also makes sure that the lists are not empty when
        // `back` is called.
        ASSERT_EQ(course.obstacleCount, known.teeth);
        ASSERT_EQ(course.pickupCount, known.gems);
        EXPECT_EQ(course.profile.back(), known.lastPoint);
        EXPECT_EQ(course.falls().back(), known.lastFall);
        EXPECT_EQ(course.gems().back(), known.lastGem);
        EXPECT_EQ(course.teeth().back(), known.lastTooth);
    }
}

TEST(CourseGenerator, NothingOfTheLastRaceOrOfThePlayersShapesTheRiver) {
    RaceBlock fresh;
    generateCourse(fresh, RiverKind::swamp, 7, 4);

    RaceBlock used;
    generateCourse(used, RiverKind::canyon, 8, 1);
    // Dirties fields that a race changes, to show that generating clears them again.
    used.boats[2].finishTime = used.raceClock = used.finishCountdown = 9;
    used.raceOver = used.surgeLatch[1] = true;
    // 99 players are cut to the four seats, or the race would differ from the fresh one.
    generateCourse(used, RiverKind::swamp, 7, 99);

    EXPECT_EQ(used, fresh);
    EXPECT_EQ(courseOf(RiverKind::swamp, 7, 1), fresh.course);
}

TEST(CourseGenerator, FallsAndTheFinishAreKeptClear) {
    for (std::uint32_t seed = 0; seed < seedCount; seed += 997) {
        const Course course = courseOf(riverAfter(RiverKind::alpine, seed), seed);
        const auto nearAFall = [&course](float distance) {
            return std::ranges::any_of(course.falls(), [&](const Drop& fall) {
                // A fall at 100 keeps everything from 92 up to, but not including, 124 free.
                return distance >= fall.distance - 8 && distance < fall.distance + 24;
            });
        };
        const auto isClear = [&](float distance) { return distance < course.length - 13 && !nearAFall(distance); };
        EXPECT_TRUE(std::ranges::all_of(course.teeth(), isClear, &Obstacle::distance)) << seed;
        EXPECT_TRUE(std::ranges::all_of(course.gems(), isClear, &Pickup::distance)) << seed;
    }
}

TEST(CourseSample, TheRiverEasesBetweenItsProfilePointsAndRunsOnPastThem) {
    Course course;
    course.profile[0] = {.centre = 2, .halfWidth = 8, .channel = 1};
    course.profile[1] = {.centre = 12, .halfWidth = 10, .channel = -3};
    course.profile[35].centre = 5;

    // Points are 25 apart by default, so this is half way between the first two. The centre is (2
    // + 12) / 2 = 7, and the mean channel of -1 puts the line at 6. The easing is steepest here,
    // 1.5 times the straight slope: 10 / 25 * 1.5 = 0.6.
    const CourseSample midway = sampleCourse(course, 12.5F);
    EXPECT_EQ(midway.centre, 7);
    EXPECT_EQ(midway.halfWidth, 9);
    EXPECT_EQ(midway.lineX, 6);
    EXPECT_FLOAT_EQ(midway.bendSlope, 0.6F);
    // Before the first point the river keeps that point's centre; far beyond the end it keeps the
    // last one's.
    EXPECT_EQ(sampleCourse(course, -1e30F).centre, 2);
    EXPECT_NEAR(sampleCourse(course, 1e30F).centre, 5, 1e-3);
}

TEST(CourseSample, RapidsRampInAndOutAndAFallTakesTwoMetres) {
    // The zone runs from 82 to 102 and eases over 4 at each end. One before its end gives t = 0.25
    // and 3t² - 2t³ = 0.15625. The level slope leaves the fall as the only thing that moves the
    // water: half of its 6 is gone at 101, all of it at 102.
    Course course{.dropCount = 1, .rapidCount = 1, .drops = {{{100, 6}}}, .rapidZones = {{{82, 20}}}, .slope = 0};
    const struct {
        float distance, rapids, waterHeight;
        bool nearDrop;
    } cases[] = {{82, 0, 0, false},    {84, 0.5F, 0, false},      {90, 1, 0, false},
                 {100, 0.5F, 0, true}, {101, 0.15625F, -3, true}, {102, 0, -6, false}};
    for (const auto& [distance, rapids, waterHeight, nearDrop] : cases) {
        const CourseSample sample = sampleCourse(course, distance);
        EXPECT_EQ(sample.rapids, rapids) << distance;
        EXPECT_EQ(sample.waterHeight, waterHeight) << distance;
        EXPECT_EQ(sample.nearDrop, nearDrop) << distance;
    }
}

TEST(Teeth, TheCreatureLurksLungesAndRetreatsInEveryCycle) {
    // At full lunge the creature is at 6 - 8 = -2, and half way at 2.
    const Obstacle creature{.phase = 1, .lateral = 6, .sway = -8, .kind = ObstacleKind::periodic};
    const struct {
        float cycleTime, lateral;
    } moments[] = {{0.2F, 6}, {1.45F, 6}, {1.79F, 2}, {2.5F, -2}, {3.605F, 2}, {4.4F, 6}};
    // With phase 1 a cycle starts at -1 and then every 4.7 s, so 46 is ten cycles later. The first
    // start checks times below zero.
    for (const float cycleStart : {-5.7F, -1.0F, 46.0F}) {
        for (const auto& [cycleTime, lateral] : moments) {
            EXPECT_NEAR(toothLateral(creature, cycleStart + cycleTime), lateral, 1e-3) << cycleStart + cycleTime;
        }
    }
}

} // namespace
} // namespace kestrovane
