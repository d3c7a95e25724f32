/*
 * Checks how the camera follows a boat, how its axes are built, and how a point in the world
 * reaches the canvas. The fixture's boat, course and race are the input: a test changes them, then
 * asks for a fresh block through follow and reads the eye, target or field of view from it. The
 * river runs toward -z, so a distance along it is the negated z.
 */
#include "scene/straight_river.h"

#include <cmath>
#include <cstring>

namespace kestrovane {
namespace {

class Camera : public StraightRiver {
protected:
    SceneBlock follow(CameraMode mode) {
        SceneBlock block;
        followBoat(block, race, viewBoat, seconds, mode);
        return block;
    }
};

// Recovers the point looked at, which works because the block keeps the unit direction and the
// distance apart.
glm::vec3 targetOf(const SceneBlock& block) {
    return block.eye + block.focusDistance * block.forward;
}

// Speed, heading, timers, height and rapids are all set away from rest, so a term lost from the
// framing moves at least one of these numbers.
TEST_F(Camera, EachModeFramesABoatInTheThickOfIt) {
    course.profile[1].centre = 6;
    addRapids(0, 100);
    boat = {.distance = 8,
            .lateral = 2,
            .speed = 12,
            .heading = 0.2F,
            .surgeTimer = 0.5F,
            .boostTimer = 0.3F,
            .shakeTimer = 0.2F,
            .height = 0.4F,
            .verticalSpeed = -3};
    const struct {
        CameraMode mode;
        glm::vec3 eye;
        glm::vec3 target;
        float fovDegrees;
    } cases[] = {
        {CameraMode::chase, {0.5034F, 6.0107F, -0.7136F}, {2.9512F, 0.3068F, -12.6582F}, 63.8278F},
        {CameraMode::titleOrbit, {3.2797F, 4.1387F, 0.25F}, {2.7524F, 1.1068F, -10.1F}, 52},
        {CameraMode::inBoat, {1.9126F, 1.638F, -7.5688F}, {3.8256F, -0.2264F, -15.3367F}, 74.9671F},
    };
    for (const auto& [mode, eye, target, fovDegrees] : cases) {
        SCOPED_TRACE(indexOf(mode));
        const SceneBlock block = follow(mode);
        EXPECT_TRUE(closeTo(block.eye, eye));
        EXPECT_TRUE(closeTo(targetOf(block), target));
        // The block holds the tangent of half the angle, so the full angle in degrees is atan * 2
        // * 180 / pi.
        EXPECT_NEAR(std::atan(block.tanHalfFov) * 360 / pi, fovDegrees, 0.001F);
    }
}

TEST_F(Camera, AnUnknownModeIsTheChase) {
    boat = {.distance = 30, .lateral = 2, .speed = 9, .heading = 0.1F};
    const SceneBlock chase = follow(CameraMode::chase);
    const SceneBlock unknown = follow(CameraMode{3});
    // Comparing bytes covers the whole block, fields added later included.
    EXPECT_EQ(std::memcmp(&chase, &unknown, sizeof chase), 0);
}

// The lean takes 67.3% off the sideways offset at distance 0, leaving -1.962 of -6, and by 11 m
// just 4.3%.
TEST_F(Camera, LeansTowardTheCentreOnlyAtTheStart) {
    boat = {.distance = 0, .lateral = -6};
    EXPECT_NEAR(follow(CameraMode::chase).eye.x, -6 * (1 - 0.673F), 0.001F);
    boat.distance = 11;
    EXPECT_NEAR(follow(CameraMode::chase).eye.x, -6 * (1 - 0.043F), 0.001F);
}

TEST_F(Camera, LooksDownAsAFallComesNearAndStaysAboveItsLip) {
    const auto targetAboveWater = [&](float distance) {
        boat.distance = distance;
        return targetOf(follow(CameraMode::chase)).y - waterHeightAt(course, distance);
    };
    // Must be measured before the fall is added, since at 100 the target would already be lowered.
    const float level = targetAboveWater(100);
    addFall(100, 3);
    // The target sinks by up to 0.31 of the fall's height: nothing 16 m ahead, half at 8 m, and
    // 0.31 * 3 = 0.93 at the lip. Past the lip it eases back to level.
    const std::pair<float, float> lowering[] = {
        {84, 0}, {92, 0.465F}, {99.99F, 0.93F}, {101, 0.31F * 1.512F}, {110, 0}};
    for (const auto& [distance, metres] : lowering) {
        EXPECT_NEAR(level - targetAboveWater(distance), metres, 0.001F) << distance;
    }

    // With a 9 m drop, a boat 4 m past the lip would pull the eye down too far; it is held 1.8 m
    // above the water under the eye, not under the boat.
    course.drops[0].height = 9;
    boat.distance = 104;
    for (const CameraMode mode : {CameraMode::chase, CameraMode::titleOrbit}) {
        const glm::vec3 eye = follow(mode).eye;
        EXPECT_NEAR(eye.y, waterHeightAt(course, -eye.z) + 1.8F, 0.001F);
    }
}

// Looking straight down leaves no sideways direction to derive from world up, so fixed axes take
// over. With eye and target equal there is no direction at all; proper axes would add up to a
// length of 1.73, not 0.
TEST(SetCamera, SurvivesLookingStraightDownOrAtItself) {
    SceneBlock block;
    setCamera(block, {0, 5, 0}, {0, 0, 0}, 90);
    EXPECT_TRUE(closeTo(block.rightAxis, {1, 0, 0}));
    EXPECT_TRUE(closeTo(block.upAxis, {0, 0, -1}));

    setCamera(block, {1, 2, 3}, {1, 2, 3}, 90);
    EXPECT_TRUE(closeTo(block.forward + block.rightAxis + block.upAxis, {0, 0, 0}));
}

// At 90 degrees the view is 10 m high either way at depth 10, and 16 m wide either way at 8:5, so
// this point is the top right corner. Canvas y grows downward. A point 0.09 m ahead is too near
// and yields nothing.
TEST(Projection, PutsWhatIsInFrontOnTheCanvas) {
    SceneBlock block;
    setCamera(block, {0, 0, 0}, {0, 0, -1}, 90);
    const Point corner = projectOntoCanvas(block, {16, 10, -10}).value_or(Point{});
    EXPECT_NEAR(corner.x, 1280, 0.01F);
    EXPECT_NEAR(corner.y, 0, 0.01F);
    EXPECT_FALSE(projectOntoCanvas(block, {0, 0, -0.09F}));
}

} // namespace
} // namespace kestrovane
