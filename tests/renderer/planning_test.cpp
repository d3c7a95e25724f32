/*
 * Checks three calculations that come before drawing: where a view lands in the window, how
 * instances are grouped into draw calls, and which matrix maps the world into the shadow map.
 * Expected results stand as plain numbers, so a changed rule shows up as a changed number. The
 * light-space tests share one helper that carries a world point through the matrix under test.
 */
#include "renderer/batch.h"
#include "renderer/light_space.h"
#include "renderer/placement.h"
#include "renderer/small_world.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kestrovane {
namespace {

// The area is an 8:5 box centred in the window: 1920x1080 gives 1080 * 8 / 5 = 1728 across and
// (1920 - 1728) / 2 = 96 on the left. Boxes are measured from the bottom, so view 0 of 2 starts at
// y 400. The scissor gives up one pixel on sides that face a neighbour; at 8x5 the views keep all
// their pixels.
TEST(Placement, ViewsShareAnEightByFiveAreaAndLeaveGutters) {
    const struct {
        PixelSize drawable;
        int index;
        int count;
        PixelBox viewport;
        PixelBox scissor;
    } cases[] = {
        {{1280, 800}, 0, 1, {0, 0, {1280, 800}}, {0, 0, {1280, 800}}},
        {{1920, 1080}, 0, 1, {96, 0, {1728, 1080}}, {96, 0, {1728, 1080}}},
        {{1000, 1000}, 0, 1, {0, 187, {1000, 625}}, {0, 187, {1000, 625}}},
        {{1, 1}, 0, 1, {0, 0, {1, 1}}, {0, 0, {1, 1}}},
        {{1280, 800}, 0, 2, {0, 400, {1280, 400}}, {0, 401, {1280, 399}}},
        {{1280, 800}, 1, 2, {0, 0, {1280, 400}}, {0, 0, {1280, 399}}},
        {{1280, 800}, 0, 4, {0, 400, {640, 400}}, {0, 401, {639, 399}}},
        {{1280, 800}, 1, 4, {640, 400, {640, 400}}, {641, 401, {639, 399}}},
        {{1280, 800}, 2, 3, {0, 0, {640, 400}}, {0, 0, {639, 399}}},
        {{1280, 800}, 3, 4, {640, 0, {640, 400}}, {641, 0, {639, 399}}},
        {{1003, 1000}, 1, 4, {501, 500, {501, 313}}, {502, 501, {500, 312}}},
        {{8, 5}, 1, 4, {4, 2, {4, 2}}, {4, 2, {4, 2}}},
    };
    for (const auto& [drawable, index, count, viewport, scissor] : cases) {
        SCOPED_TRACE(testing::Message() << "view " << index << " of " << count << ", width " << drawable.width);
        const ViewPlacement placement = placeView(drawable, index, count);
        EXPECT_TRUE(placement.viewport == viewport);
        EXPECT_TRUE(placement.scissor == scissor);
    }
}

// First vertex and vertex count together tell meshes apart: instances 1 and 3 both start at vertex
// 0, but with 6 and 3 vertices they land in different groups.
TEST(Batch, GroupsByMeshInOrderOfFirstAppearance) {
    const auto numbered = [](float number, float firstVertex, float vertexCount) {
        return SceneInstance{.firstVertex = firstVertex, .vertexCount = vertexCount, .origin = {number, 0, 0}};
    };
    const SceneInstance instances[] = {numbered(0, 6, 3), numbered(1, 0, 6), numbered(2, 6, 3),
                                       numbered(3, 0, 3), numbered(4, 0, 6), numbered(5, 6, 3)};
    const auto batch = std::make_unique<InstanceBatch>();
    // Leaves three instances in the batch, so the next call also shows that a reused batch starts
    // afresh.
    ASSERT_TRUE(batchInstances(*batch, std::span(instances).last(3), 9));
    ASSERT_TRUE(batchInstances(*batch, instances, 9));

    // The third number is where a group starts among the sorted instances, the fourth its size:
    // instances 0, 2 and 5 fill places 0 to 2, so the next group starts at 3.
    const MeshSpan expected[] = {{6, 3, 0, 3}, {0, 6, 3, 2}, {0, 3, 5, 1}};
    EXPECT_TRUE(std::ranges::equal(batch->drawCalls(), expected));
    std::vector<float> order;
    for (const SceneInstance& instance : batch->grouped()) {
        order.push_back(instance.origin.x);
    }
    EXPECT_EQ(order, (std::vector<float>{0, 2, 5, 1, 4, 3}));
}

glm::vec3 inLightSpace(const SceneBlock& block, glm::vec3 point) {
    return computeLightSpace(block) * glm::vec4(point, 1);
}

// The half side is 1.95 times the half height seen at the focus, held between 21 and 31: 0.5 * 26
// * 1.95 = 25.35, while 40 * 1.95 = 78 is cut to 31. Depth reaches -1 at 80 m toward the sun, so
// 40 m along the slanting sun, {24, 32, 0}, gives -0.5.
TEST(LightSpace, CoversABoxAroundTheFocusThatGrowsWithTheViewWithinLimits) {
    const struct {
        const char* what;
        SceneBlock block;
        glm::vec3 point;
        glm::vec3 expected;
    } cases[] = {
        {"sun overhead, least extent", {.toSun = {0, 5, 0}}, {21, 80, 10.5F}, {1, -0.5F, -1}},
        {"no sun counts as overhead", {}, {21, 80, 10.5F}, {1, -0.5F, -1}},
        {"perspective", {.tanHalfFov = 0.5F, .focusDistance = 26}, {25.35F, 0, 0}, {1, 0, 0}},
        {"orthographic, greatest extent", {.halfHeight = 40}, {31, 0, 0}, {1, 0, 0}},
        {"slanting sun", {.toSun = {3, 4, 0}}, {-16.8F + 24, 12.6F + 32, -10.5F}, {0.5F, 1, -0.5F}},
        {"focus", {.eye = {21, 9, 0}, .forward = {0, 0, -1}, .focusDistance = 42}, {21, 9, -42}, {0, 0, 0}},
    };
    for (const auto& [what, block, point, expected] : cases) {
        EXPECT_LT(glm::distance(inLightSpace(block, point), expected), 1e-5F) << what;
    }
}

// A fixed world point has to stay at whole texel positions while the eye moves by odd amounts;
// otherwise shadow edges would crawl with the camera.
TEST(LightSpace, FollowsTheCameraInWholeTexels) {
    SceneBlock block = levelCamera();
    block.toSun = {0.4F, 0.8F, -0.3F};
    for (int step = 0; step < 20; ++step) {
        block.eye += glm::vec3{0.013F, 0.002F, -0.37F};
        // Light space runs from -1 to 1 across the map, so half the map's side turns it into
        // texels.
        const glm::vec3 texels = inLightSpace(block, {0, 0, 0}) * (shadowMapSide / 2.0F);
        EXPECT_NEAR(texels.x, std::round(texels.x), 0.01);
        EXPECT_NEAR(texels.y, std::round(texels.y), 0.01);
    }
}

} // namespace
} // namespace kestrovane
