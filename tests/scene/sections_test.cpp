/*
 * Checks the parts that each section of the scene places for a given state of the race. A test
 * sets up the fixture's course, boat and race, runs one emitter, and reads the instances back by
 * mesh, tint or position. Going through draw starts from an empty scene and returns the number of
 * instances; tests that call an emitter directly set scene->count themselves. Many expected
 * numbers depend on the order in which an emitter places its parts and takes its draws, so
 * reordering code there can fail a test without changing what kind of things are drawn.
 */
#include "scene/river.h"
#include "scene/sections.h"
#include "scene/shapes.h"
#include "scene/straight_river.h"

namespace kestrovane {
namespace {

using Shapes = StraightRiver;
using River = StraightRiver;
using Canoes = StraightRiver;
using Landmarks = StraightRiver;
using Scenery = StraightRiver;

// A lone triangle is drawn as the first three vertices of the box mesh, stretched into place.
// These are their positions in the mesh, in order, so mapping them through an instance gives back
// the triangle's corners.
constexpr std::array<glm::vec3, 3> firstBoxTriangle{{{-0.5F, 1, -0.5F}, {0.5F, 0, -0.5F}, {-0.5F, 0, -0.5F}}};

// Rows are 3 m long; this one runs from 60 to 63 with its facets at full strength.
RiverRow facetedRowAt60(const Stage& stage) {
    return {.start = stage.stationAt(60), .middle = stage.stationAt(61.5F), .end = stage.stationAt(63), .facets = 1};
}

TEST_F(Shapes, LandWhereTheyAreAskedTo) {
    Stage view = stage();
    const std::array<glm::vec3, 3> points{{{1, 2, 3}, {-4, 0.5F, 2}, {0, 7, -9}}};
    emitTriangle(view, points[0], points[1], points[2], 0xff8000);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(closeTo(landingOf(last(), firstBoxTriangle[i]), points[i]));
    }
    EXPECT_TRUE(closeTo(last().tint, {1, 0.502F, 0}));

    // The second end lies straight above the start, where a beam's sides cannot be derived from
    // world up.
    for (const glm::vec3 end : {points[1], points[0] + worldUp}) {
        emitBeam(view, points[0], end, 0.25F, white);
        EXPECT_TRUE(closeTo(landingOf(last(), {0, 1, 0}), end));
        EXPECT_NEAR(glm::length(glm::cross(last().xAxis, last().zAxis)), 0.25F, 0.001F);
    }
    // A beam without length has no direction and is left out, so the count stays at one triangle
    // and two beams.
    emitBeam(view, points[0], points[0], 0.25F, white);
    EXPECT_EQ(scene->count, 3U);
}

TEST_F(Shapes, ARockCoversItsMeshWithPartsOfTheirOwnTint) {
    Stage view = stage();
    // The last part placed has to end at the mesh's last vertex. Clearing the count for each mesh
    // leaves the peak's first part at index 0 for the tint check below.
    for (const Mesh mesh : {Mesh::boulder, Mesh::crag, Mesh::peak}) {
        scene->count = 0;
        emitModel(view, mesh, poseOf({.at = {}, .size = 1}), white);
        EXPECT_EQ(last().firstVertex + last().vertexCount,
                  static_cast<float>(meshEntry(mesh).firstVertex + meshEntry(mesh).vertexCount));
    }
    EXPECT_TRUE(closeTo(scene->instances[0].tint, {6.496F, 1.3542F, 1.431F}));
}

// The scene holds 1400 instances. From 1397 the two parts of the rock bring it to 1399 and the box
// takes the last slot; from 1398 the rock adds nothing, not even one part, while the single box
// still gets in.
TEST_F(Shapes, ThatDoNotFitAreDroppedWhole) {
    const struct {
        std::size_t before;
        std::size_t afterRock;
        std::size_t afterBox;
    } cases[] = {{1397, 1399, 1400}, {1398, 1398, 1399}, {1399, 1399, 1400}, {1400, 1400, 1400}};
    Stage view = stage();
    for (const auto& [before, afterRock, afterBox] : cases) {
        scene->count = before;
        emitModelTwoPart(view, {.at = {}, .size = 1});
        EXPECT_EQ(scene->count, afterRock);
        box(view, {.at = {}, .size = 1});
        EXPECT_EQ(scene->count, afterBox);
    }
}

TEST_F(River, RunsWithoutAGapAndCreasesAtAFall) {
    boat.distance = 5;
    addFall(40, 3);
    draw(emitRiver);

    // Distances where one row of water meets the next. Each row must start at the last joint, so a
    // gap, an overlap or a row out of order fails at once. The first row starts 11 m behind the
    // boat.
    std::vector<float> joints{-6};
    for (const SceneInstance& water : drawn(Mesh::box)) {
        // The width of 30 picks the water slabs out of the other boxes.
        if (water.xAxis.x == 30) {
            const glm::vec3 start = landingOf(water, {0, 1, 0.5F});
            const glm::vec3 end = landingOf(water, {0, 1, -0.5F});
            // Slabs under the near water, up to 42 m past the boat at 5, lie 0.104 lower than the
            // surface. The row on the face of the fall, which starts at 40, is not sunk.
            const float sunk = -end.z < 47 && -start.z != 40 ? 0.104F : 0;
            EXPECT_TRUE(closeTo(start, {0, waterHeightAt(course, joints.back()) - sunk, -joints.back()}));
            joints.push_back(-end.z);
        }
    }
    // From -6 to 72 there are 26 rows of 3 m, hence 27 joints, and the lip at 40 adds one more.
    // The foot at 42 already falls on a joint.
    ASSERT_EQ(joints.size(), 28U);
    EXPECT_EQ(std::vector(joints.begin() + 14, joints.begin() + 19), (std::vector<float>{36, 39, 40, 42, 45}));
    EXPECT_EQ(joints.back(), 72);
}

TEST_F(River, LiesFlatOnTheFaceOfAFallAndFromFortyTwoMetresOn) {
    boat.distance = 6;
    addFall(30, 3);
    addRapids(0, 100);
    draw(emitRiver);

    for (const SceneInstance& water : drawn(Mesh::box)) {
        if (water.xAxis.x == 30) {
            const float end = -landingOf(water, {0, 1, -0.5F}).z;
            // The boat is at 6, so rows ending at 48 or beyond are the far ones with flat,
            // unscaled slabs.
            EXPECT_EQ(water.yAxis.y, end >= 48 ? 1 : 1.2F) << "the row that ends at " << end;
        }
    }
    // Averages the three corners, because a stretched triangle's origin says little about where it
    // lies.
    const auto distanceOfTriangle = [](const SceneInstance& part) {
        float sum = 0;
        for (const glm::vec3 corner : firstBoxTriangle) {
            sum -= landingOf(part, corner).z;
        }
        return sum / 3;
    };
    const auto trianglesWithin = [&](float from, float to) {
        return std::ranges::count_if(scene->placed(), [&](const SceneInstance& part) {
            return part.vertexCount == 3 && distanceOfTriangle(part) > from && distanceOfTriangle(part) < to;
        });
    };
    // The face runs from 30 to 32; the narrower window leaves out triangles that merely touch its
    // edges.
    EXPECT_EQ(trianglesWithin(30.3F, 31.7F), 0) << "no facets, chevrons or crests on the face";
    EXPECT_GT(trianglesWithin(33.5F, 35.5F), 16);
    const auto stripsAt = [&](float distance) {
        return std::ranges::count_if(scene->placed(), [&](const SceneInstance& part) {
            // Strips are recognised by their exact width and by sitting at the middle of a row,
            // such as 28.5 for the row from 27 to 30.
            return part.xAxis.x == 0.57F && part.origin.z == -distance;
        });
    };
    EXPECT_EQ(stripsAt(31), 0);
    EXPECT_EQ(stripsAt(28.5F), 2);
}

TEST_F(River, TurnsItsDiagonalsAndShowsChevronsOnEveryOtherRow) {
    addRapids(0, 100);
    Stage view = stage();
    // 60 is row 20 and 63 is row 21, one even and one odd.
    for (const float start : {60.0F, 63.0F}) {
        scene->count = 0;
        const RiverRow row{.start = view.stationAt(start),
                           .middle = view.stationAt(start + 1.5F),
                           .end = view.stationAt(start + 3),
                           .facets = 1};
        emitWaterFacets(view, row);
        const bool even = start == 60;
        const FacetCorners upstream = riverCrossSection(course, row.start, seconds);
        const FacetCorners downstream = riverCrossSection(course, row.end, seconds);
        // The first triangle shows which way the quad is split: an even row starts at upstream
        // corner 1 and goes to downstream corner 0, an odd row from 0 to 1. Alternating keeps the
        // diagonals from lining up.
        EXPECT_TRUE(closeTo(landingOf(scene->instances[0], firstBoxTriangle[0]), upstream[even ? 1 : 0]));
        EXPECT_TRUE(closeTo(landingOf(scene->instances[0], firstBoxTriangle[1]), downstream[even ? 0 : 1]));

        scene->count = 0;
        emitCurrent(view, row);
        const auto chevronFaces = std::ranges::count_if(
            scene->placed(), [](const SceneInstance& part) { return part.tint == tintOf(0xfff8a0); });
        // Chevrons are counted by their tint as single triangles.
        EXPECT_EQ(chevronFaces, even ? 4 : 0) << start;
    }
}

TEST_F(River, FacetsFollowTheSeedTheWavesAndTheFastLine) {
    addRapids(0, 100);
    const Stage view = stage();
    EXPECT_TRUE(closeTo(riverCrossSection(course, view.stationAt(60), seconds)[7], {6.7291F, -0.7268F, -59.7706F}));

    const RiverRow row{.middle = view.stationAt(61.5F), .colour = 0x102030, .facets = 0.75F};
    EXPECT_EQ(waterFacetColor(view.look, row, 1, -61, seconds), 0x249aadU);
    EXPECT_EQ(waterFacetColor(view.look, row, 7, -61, seconds), 0x2a909dU);

    addFall(60, 3);
    // The same corner stood at z -59.7706 before the fall was added. At a lip it has to sit at
    // exactly -60, or the crease would be ragged and part from the face.
    EXPECT_TRUE(closeTo(riverCrossSection(course, view.stationAt(60), seconds)[7], {6.4996F, -0.7409F, -60}));
}

TEST_F(River, RapidsTakeTheirDrawsInOrder) {
    addRapids(0, 100);
    Stage view = stage();
    emitCurrent(view, facetedRowAt60(view));
    EXPECT_EQ(scene->count, 20U);
    // The last triangle's corner depends on the draws taken before it, so together with the count
    // it shows one added, lost or moved.
    EXPECT_TRUE(closeTo(landingOf(last(), firstBoxTriangle[2]), {-5.4221F, -0.677F, -60.3131F}));
}

// Seen from inside the boat, a mound beneath it would poke through the floor, so its top is pushed
// below the water. From outside the mound keeps its height.
TEST_F(River, BoilsStayUnderTheFloorOfTheBoatYouSitIn) {
    addRapids(0, 100);
    boat.distance = 61.5F;
    const auto firstMound = [&](CameraMode mode) {
        scene->count = 0;
        Stage view = stage(mode);
        emitCurrent(view, facetedRowAt60(view));
        return landingOf(drawn(Mesh::ring).at(0), {0, 1, 0});
    };
    const glm::vec3 top = firstMound(CameraMode::chase);
    EXPECT_GT(top.y, waterHeightAt(course, 61.5F));
    // Puts the boat right over the mound found above, so that position has to be read first.
    boat.lateral = top.x;
    EXPECT_LT(firstMound(CameraMode::inBoat).y, waterHeightAt(course, 61.5F));
    EXPECT_EQ(firstMound(CameraMode::chase), top);
}

// Pins the hull's three axes and origin at once, so pitch, roll, heading and scale cannot change
// unnoticed.
TEST_F(Canoes, PitchRollAndPaddleInRapids) {
    addRapids(0, 100);
    boat = {.distance = 60, .lateral = 2, .speed = 12, .lateralSpeed = 3, .heading = 0.2F};
    draw(emitBoats);
    const SceneInstance& hull = scene->instances[0];
    EXPECT_TRUE(closeTo(hull.xAxis, {3.7569F, 0.4857F, 0.7411F}));
    EXPECT_TRUE(closeTo(hull.yAxis, {-0.3828F, 3.2908F, -0.2162F}));
    EXPECT_TRUE(closeTo(hull.zAxis, {-0.6511F, 0.1353F, 3.2119F}));
    EXPECT_TRUE(closeTo(hull.origin, {2, -0.7909F, -60}));

    // The tip is found as the third box drawn; placing another box earlier in emitBoats would make
    // this read a different part.
    const auto paddleTip = [&] { return landingOf(drawn(Mesh::box).at(2), {0, 1, 0}); };
    EXPECT_TRUE(closeTo(paddleTip(), {2.9252F, -0.5461F, -59.0274F}));
    course.obstacles[course.obstacleCount++] = {.distance = 59, .size = 1, .lateral = 4};
    draw(emitBoats);
    EXPECT_NEAR(paddleTip().y, -0.5461F + 1.12F, 0.001F) << "the blade is lifted over a rock";
}

TEST_F(Canoes, FlashWhileStunned) {
    boat.stunTimer = 0.3F;
    draw(emitBoats);
    // The flash switches between two colours as the timer runs down. The hull's green and blue are
    // scaled past 1: 0xfe * 1.765 / 255 is about 1.76.
    EXPECT_TRUE(closeTo(scene->instances[0].tint, glm::vec3{0xfa, 0xfe * 1.765F, 0xea * 2.58F} / 255.0F));
    boat.stunTimer = 0.2F;
    draw(emitBoats);
    EXPECT_TRUE(closeTo(scene->instances[0].tint, glm::vec3{0x22, 0xca * 1.765F, 0xf2 * 2.58F} / 255.0F));
}

TEST_F(Canoes, NeverBlockTheCamera) {
    const std::size_t fromOutside = draw(emitBoats);
    // From the seat one part is left out, the viewer's own paddler.
    EXPECT_EQ(draw(emitBoats, CameraMode::inBoat), fromOutside - 1);
    EXPECT_TRUE(drawn(Mesh::oddPaddler).empty());

    // Another boat 2 m behind the viewer's stays visible at water level, but once it rises 0.3 m
    // its paddler could fill the view and is left out.
    race.boats[0] = {.distance = 58};
    draw(emitBoats, CameraMode::inBoat);
    EXPECT_EQ(drawn(Mesh::evenPaddler).size(), 1U);
    race.boats[0].height = 0.3F;
    draw(emitBoats, CameraMode::inBoat);
    EXPECT_TRUE(drawn(Mesh::evenPaddler).empty());
}

TEST_F(Canoes, APulseSpreadsOverOpenWaterOnly) {
    const std::size_t plain = draw(emitBoats);
    boat.shieldTimer = 1;
    EXPECT_EQ(draw(emitBoats), plain + 14);

    // With the timer almost run out the ring has its full radius of 12 m. The fall at 65 lies
    // inside it, so dashes on either side need different heights.
    boat.pulseTimer = 0.001F;
    addFall(65, 4);
    const std::size_t count = draw(emitBoats);
    ASSERT_GT(count, plain);
    // Parts after the first plain ones belong to the effect. A ring of 12 m reaches past the
    // water's edge at 8, and dashes out there must be missing.
    for (const SceneInstance& dash : scene->placed().subspan(plain)) {
        EXPECT_NEAR(std::hypot(dash.origin.x, dash.origin.z + 60), 12, 0.05F);
        EXPECT_LE(std::abs(dash.origin.x), 8);
        EXPECT_NEAR(dash.origin.y, waterHeightAt(course, -dash.origin.z) + 0.08F, 0.001F);
    }
}

TEST_F(Landmarks, ShowOnlyWithinTheirWindows) {
    constexpr std::size_t posts = 18;
    addFall(200, 4);
    course.pickups[course.pickupCount++] = {.distance = 200, .kind = ItemKind::boost};
    course.obstacles[course.obstacleCount++] = {.distance = 200, .size = 2, .kind = ObstacleKind::swaying};
    const struct {
        void (*section)(Stage&);
        float distance;
        float behind;
        float ahead;
        std::size_t instances;
    } cases[] = {
        {emitGates, 0, 7, 50, posts + 68}, {emitGates, 135, 7, 50, posts + 18},   {emitGems, 200, 4, 42, 8},
        {emitTeeth, 200, 5, 49, 2},        {emitFalls, 200, 10, 46, 16 + 21 * 4},
    };
    // Tries both edges of each window and half a metre beyond them. Gems at 200 show from 158 to
    // 204, and at 157.5 and 204.5 nothing is left.
    for (const auto& [section, distance, behind, ahead, instances] : cases) {
        for (const float beyond : {0.0F, 0.5F}) {
            for (const float at : {distance + behind + beyond, distance - ahead - beyond}) {
                boat.distance = at;
                EXPECT_EQ(draw(section), beyond > 0 ? 0 : instances) << distance << " seen from " << at;
            }
        }
    }

    boat.distance = 190;
    // A gem waiting to return is hidden although the boat is within its window.
    course.pickups[0].respawnTimer = 1;
    EXPECT_EQ(draw(emitGems), 0U);
}

TEST_F(Landmarks, TheFinishBannerLiftsOutOfTheWay) {
    // Redraws the scene and returns the height of the banner's first cell, which comes after the
    // 18 posts.
    const auto bannerHeight = [&](float toGo) {
        boat.distance = course.length - toGo;
        EXPECT_EQ(draw(emitGates), 18U + 60 + 68);
        return scene->instances[18].origin.y;
    };
    const float hanging = bannerHeight(4);
    // The cells go column by column, two rows each; every cell overlaps the one above and the one beside it.
    constexpr std::size_t rows = 2;
    // This span looks into the live scene, so the cells must be compared before the next
    // bannerHeight call overwrites them.
    const std::span<const SceneInstance> banner = scene->placed().subspan(18, 60);
    const auto expectApart = [&](std::size_t cell, std::size_t neighbour) {
        EXPECT_NE(banner[cell].zAxis.z, banner[neighbour].zAxis.z) << "overlapping faces in one plane flicker";
    };
    for (std::size_t cell = 0; cell + rows < banner.size(); cell += rows) {
        expectApart(cell, cell + 1);
        expectApart(cell, cell + rows);
        expectApart(cell + 1, cell + 1 + rows);
    }
    // The banner has risen 6 m by the time the boat is 0.21 m from the line; at the line its 60
    // cells are gone.
    EXPECT_NEAR(bannerHeight(0.21F) - hanging, 6, 0.02F);
    boat.distance = course.length;
    EXPECT_EQ(draw(emitGates), 18U + 68);
}

TEST_F(Landmarks, TheGatorBaresItsTeethBeforeItLunges) {
    course.obstacles[course.obstacleCount++] = {
        .distance = 70, .size = 1.52F, .lateral = 6, .sway = -8, .kind = ObstacleKind::periodic};
    // Draws at the given moment and keeps the boxes in the fangs' tint, since other teeth parts
    // may share the mesh.
    const auto fangsAt = [&](float raceClock) {
        race.raceClock = raceClock;
        draw(emitTeeth);
        std::vector<SceneInstance> fangs = drawn(Mesh::box);
        std::erase_if(fangs, [](const SceneInstance& part) { return part.tint != tintOf(0xfff8da); });
        return fangs;
    };
    EXPECT_EQ(fangsAt(0.5F).size(), 0U);
    EXPECT_EQ(fangsAt(2.3F).size(), 0U);
    const std::vector<SceneInstance> fangs = fangsAt(1.4F);
    ASSERT_EQ(fangs.size(), 8U);
    // The sway of -8 carries it from 6 toward negative x, so the fangs must sit on that side.
    EXPECT_LT(fangs[0].origin.x, 6) << "it faces the way it lunges";
}

// The tuft takes a spot's last draw, so its size shows a draw missed or added anywhere before it.
TEST_F(Scenery, TakesItsDrawsInOrder) {
    // Each kind of river has its own props and so its own sequence of draws; a change to one
    // should move just that row's numbers.
    const struct {
        RiverKind river;
        std::size_t instances;
        float tuftHeights;
    } cases[] = {
        {RiverKind::alpine, 274, 15.1119F}, {RiverKind::swamp, 307, 13.6971F}, {RiverKind::canyon, 347, 13.861F}};
    boat.distance = 100;
    for (const auto& [river, instances, tuftHeights] : cases) {
        course.riverKind = river;
        EXPECT_EQ(draw(emitScenery), instances);
        float sum = 0;
        for (const SceneInstance& tuft : drawn(Mesh::tuft)) {
            sum += std::max(tuft.yAxis.y, 0.0F);
        }
        EXPECT_NEAR(sum, tuftHeights, 0.001F);
    }
}

TEST_F(Scenery, StaysPutAsTheBoatMovesAndOffTheFaceOfAFall) {
    const auto tuftsAround = [&](float distance) {
        draw(emitScenery);
        std::vector<glm::vec3> found;
        for (const SceneInstance& tuft : drawn(Mesh::tuft)) {
            if (std::abs(tuft.origin.z + distance) < 1.5F) {
                // The corner {1, 1, 1} mixes all three axes with the origin, so a change in size
                // or turn shows as well as a shift.
                found.push_back(landingOf(tuft, {1, 1, 1}));
            }
        }
        return found;
    };
    const std::vector<glm::vec3> fromAfar = tuftsAround(79.5F);
    EXPECT_EQ(fromAfar.size(), 2U);
    // Not a multiple of the 3 m rows, so props tied to the boat instead of the river would move.
    boat.distance += 13.7F;
    EXPECT_EQ(tuftsAround(79.5F), fromAfar);
    // The face from 80 to 82 cuts into the stretch from 78 to 81 searched here.
    addFall(80, 4);
    EXPECT_TRUE(tuftsAround(79.5F).empty());
}

TEST_F(Scenery, AlpineCliffsStandClearOfTheWater) {
    for (const float distance : {0.0F, 60.0F, 120.0F, 180.0F}) {
        boat.distance = distance;
        draw(emitScenery);
        const std::vector<SceneInstance> cliffs = drawn(Mesh::crag);
        ASSERT_FALSE(cliffs.empty());
        for (const SceneInstance& cliff : cliffs) {
            // Half the length of the x axis is the cliff's reach whichever way it is turned, and
            // the water ends 8 m from the centre.
            EXPECT_GT(std::abs(cliff.origin.x) - glm::length(cliff.xAxis) / 2, 8) << -cliff.origin.z;
        }
    }
}

// Scenery begins a row only while 56 of the 1400 slots are free: at 1345 it adds nothing, and at
// 1344 it places the row nearest the boat and then stops.
TEST_F(Scenery, GivesWayWhenTheSceneIsNearlyFull) {
    Stage view = stage();
    scene->count = 1345;
    emitScenery(view);
    EXPECT_EQ(scene->count, 1345U);

    scene->count = 1344;
    emitScenery(view);
    EXPECT_GT(scene->count, 1344U);
    for (const SceneInstance& prop : scene->placed().subspan(1344)) {
        EXPECT_NEAR(-prop.origin.z, 60, 3.5F) << "only the nearest row is drawn";
    }
}

} // namespace
} // namespace kestrovane
