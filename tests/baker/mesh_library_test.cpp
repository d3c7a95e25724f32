#include "baker/mesh_library.h"
#include "baker/modelling/forms.h"

#include <gtest/gtest.h>

namespace kestrovane::baker {
namespace {

TEST(MeshBaker, RefusesAPartThatOverrunsItsSpanEvenWhenTheNextHasRoom) {
    std::vector<Model> models = catalogueModels();
    Model& crag = models[indexOf(Mesh::crag)];
    crag[2].shape = polygon(circle(3, 1, 0), white);

    crag[1].shape = lathe(26, {{1, 0}, {0, 1}});
    EXPECT_EQ(bakeMeshes(models).refusal, "");

    crag[1].shape = lathe(27, {{1, 0}, {0, 1}});
    const Baked baked = bakeMeshes(models);
    EXPECT_EQ(baked.refusal, "mesh 2 has 27 triangles in a span of 26");
    EXPECT_EQ(baked.source, "");
}

} // namespace
} // namespace kestrovane::baker
