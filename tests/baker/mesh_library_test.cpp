/*
 * Checks how models are fitted into the fixed spans of the mesh library. One test overfills a part
 * by a single triangle; the other reads the vertex positions back out of the generated source to
 * see scaling and padding.
 */
#include "baker/mesh_library.h"
#include "baker/modelling/forms.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace kestrovane::baker {
namespace {

TEST(MeshBaker, RefusesAPartThatOverrunsItsSpanEvenWhenTheNextHasRoom) {
    std::vector<Model> models = catalogueModels();
    Model& crag = models[indexOf(Mesh::crag)];
    // A single triangle here leaves the next part plenty of room, so only a limit per part can
    // refuse the 27 triangles below.
    crag[2].shape = polygon(circle(3, 1, 0), white);

    crag[1].shape = lathe(26, {{1, 0}, {0, 1}});
    EXPECT_EQ(bakeMeshes(models).refusal, "");

    crag[1].shape = lathe(27, {{1, 0}, {0, 1}});
    const Baked baked = bakeMeshes(models);
    EXPECT_EQ(baked.refusal, "mesh 2 has 27 triangles in a span of 26");
    EXPECT_EQ(baked.source, "");
}

/// The positions that baked source gives its vertices, in order.
std::vector<glm::vec3> positionsIn(const std::string& source) {
    std::vector<glm::vec3> positions;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        glm::vec3 at;
        // Lines that do not open with three floats of a vertex are skipped.
        if (std::sscanf(line.c_str(), "{{%fF,%fF,%fF}", &at.x, &at.y, &at.z) == 3) {
            positions.push_back(at);
        }
    }
    return positions;
}

TEST(MeshBaker, FitsAModelToItsRowAndPadsTheRestOfItsSpanWithTrianglesOfNoArea) {
    const Model flatSquare{{polygon(circle(4, 3, 0), white).moved({7, 0, 7}), 12}};
    const std::vector<glm::vec3> positions = positionsIn(bakeMeshes(std::vector<Model>{flatSquare}).source);
    ASSERT_EQ(positions.size(), 12U);
    for (std::size_t corner = 0; corner < positions.size(); ++corner) {
        // The square is two triangles, so six corners carry it, recentred from (7, 0, 7) and
        // scaled to reach 0.5. The other six repeat one point.
        if (corner < 6) {
            EXPECT_EQ(glm::max(glm::abs(positions[corner].x), glm::abs(positions[corner].z)), 0.5F) << corner;
        } else {
            EXPECT_EQ(positions[corner], positions[6]) << "padding corner " << corner;
        }
    }
}

} // namespace
} // namespace kestrovane::baker
