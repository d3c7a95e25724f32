/*
 * Checks the baked mesh library through its catalogue, whose entries name spans of vertices in one
 * shared array. `verticesOf` cuts out a span and `facesOf` turns it into triangles without the
 * padding; the tests then measure extents, normals, closure, tints and heights on those faces. The
 * limits are properties that other code can build on, such as the unit box and the first triangle
 * of the box mesh.
 */
#include "assets/mesh_parts.h"
#include "assets/meshes.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace kestrovane {
namespace {

using Triple = std::array<float, 3>;
using Vertices = std::span<const MeshVertex>;

glm::vec3 vectorOf(const Triple& triple) {
    return {triple[0], triple[1], triple[2]};
}

Vertices verticesOf(const MeshEntry& entry) {
    return meshLibrary().subspan(entry.firstVertex, entry.vertexCount);
}

// A triangle with its cross product, which is twice the area long and points to the side the
// winding faces. The stored normal and the paint are those of the first corner, with the paint
// scaled from 0..255 to 0..1.
struct Face {
    std::array<glm::vec3, 3> corners;
    glm::vec3 areaVector;
    glm::vec3 normal;
    glm::vec3 paint;
};

/// The triangles that can be seen, so not the padding.
std::vector<Face> facesOf(Vertices vertices) {
    std::vector<Face> faces;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const glm::vec3 a = vectorOf(vertices[i].position);
        const glm::vec3 b = vectorOf(vertices[i + 1].position);
        const glm::vec3 c = vectorOf(vertices[i + 2].position);
        const auto [red, green, blue, alpha] = vertices[i].paint;
        // Padding has exactly no area, so an exact comparison is enough. It also lets later code
        // normalise the area vector without dividing by zero.
        if (const glm::vec3 area = glm::cross(b - a, c - a); area != glm::vec3(0)) {
            faces.push_back({{a, b, c}, area, vectorOf(vertices[i].normal), glm::vec3(red, green, blue) / 255.0F});
        }
    }
    return faces;
}

/// The height of the highest face above a point of the ground; below zero where there is none.
float heightOver(const std::vector<Face>& faces, float x, float z) {
    float highest = -1;
    for (const Face& face : faces) {
        const auto [a, b, c] = face.corners;
        // Solves for how far the point lies along the edges a-b and a-c, seen from above. With a =
        // (0, 0, 0), b = (1, 2, 0), c = (0, 4, 1) and the point x = 0.25, z = 0.5, the weights are
        // 0.25 and 0.5 and the height is 0.5 + 2 = 2.5. An exactly upright face has no inverse;
        // its weights come out infinite or NaN and fail the test below.
        const glm::vec2 weights =
            glm::inverse(glm::mat2(b.x - a.x, b.z - a.z, c.x - a.x, c.z - a.z)) * glm::vec2(x - a.x, z - a.z);
        if (weights.x >= 0 && weights.y >= 0 && weights.x + weights.y <= 1) {
            highest = std::max(highest, a.y + weights.x * (b.y - a.y) + weights.y * (c.y - a.y));
        }
    }
    return highest;
}

TEST(MeshLibrary, SpansOfWholeTrianglesFillItBackToBack) {
    std::size_t next = 0;
    for (const MeshEntry& entry : meshCatalogue) {
        // Each span has to start where the one before it ended, so a gap or an overlap shows at
        // the first entry after it.
        EXPECT_EQ(entry.firstVertex, next);
        EXPECT_EQ(entry.vertexCount % 3, 0U) << next;
        next += entry.vertexCount;
    }
    EXPECT_EQ(next, meshLibrary().size());
    EXPECT_EQ(meshLibrary().size_bytes(), 949'368U);
}

TEST(MeshLibrary, EveryMeshStandsCentredAndFillsItsExtent) {
    for (const MeshEntry& entry : meshCatalogue) {
        // The bounds start at the far ends, which works because corners stay within -0.5 to 0.5
        // across and 0 to 1 in height. An extent of (1, 0.5, 1) must give the bounds (-0.5, 0,
        // -0.5) and (0.5, 0.5, 0.5).
        glm::vec3 low(1);
        glm::vec3 high(-1);
        for (const Face& face : facesOf(verticesOf(entry))) {
            for (const glm::vec3& corner : face.corners) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
        const glm::vec3 extent = vectorOf(entry.extent);
        EXPECT_LT(glm::distance(low, extent * glm::vec3(-0.5F, 0, -0.5F)), 1e-5F) << entry.firstVertex;
        EXPECT_LT(glm::distance(high, extent * glm::vec3(0.5F, 1, 0.5F)), 1e-5F) << entry.firstVertex;
    }
}

TEST(MeshLibrary, EveryVertexIsInTheUnitBoxOpaqueAndHasAUnitNormal) {
    for (const MeshVertex& vertex : meshLibrary()) {
        const auto [x, y, z] = vertex.position;
        ASSERT_TRUE(std::abs(x) <= 0.5F && y >= 0 && y <= 1 && std::abs(z) <= 0.5F) << x << ' ' << y << ' ' << z;
        ASSERT_NEAR(glm::length(vectorOf(vertex.normal)), 1, 1e-5);
        ASSERT_EQ(vertex.paint[3], 255);
    }
}

TEST(MeshLibrary, NormalsAreSquareToTheirFaces) {
    for (const Face& face : facesOf(meshLibrary())) {
        // The limit allows about 2.5 degrees. The sign counts too: a triangle wound the wrong way
        // gives about -1.
        ASSERT_GT(glm::dot(face.normal, glm::normalize(face.areaVector)), 0.999F);
    }
}

TEST(MeshLibrary, TheBoxBeginsWithTheTriangleThatTheWaterIsMadeOf) {
    const Vertices box = verticesOf(meshEntry(Mesh::box));
    // Positions, their order and the normal are compared exactly, so reordering the corners fails
    // even if the face looks the same.
    const Triple corners[] = {{-0.5F, 1, -0.5F}, {0.5F, 0, -0.5F}, {-0.5F, 0, -0.5F}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(box[i].position, corners[i]);
        EXPECT_EQ(box[i].normal, (Triple{0, 0, -1}));
    }
}

TEST(MeshLibrary, TheBoxAndTheBlobAreWhiteAndClosed) {
    for (const Mesh mesh : {Mesh::box, Mesh::ring}) {
        glm::vec3 opening(0);
        for (const Face& face : facesOf(verticesOf(meshEntry(mesh)))) {
            EXPECT_EQ(face.paint, glm::vec3(1));
            // The area vectors of a closed surface cancel out. A missing face would leave its own
            // vector over.
            opening += face.areaVector;
        }
        EXPECT_LT(glm::length(opening), 1e-4F);
    }
}

// A facet that slipped into the next part's span would come out several times too red or too blue.
TEST(MeshLibrary, EveryPartOfARockShowsAShadeOfItsTint) {
    for (const Mesh mesh : {Mesh::boulder, Mesh::crag, Mesh::peak}) {
        // Parts lie in the span in the order of `rockPartsOf`. Each pass takes one off the front,
        // and nothing may be left at the end.
        Vertices rest = verticesOf(meshEntry(mesh));
        for (const RockPart& part : rockPartsOf(mesh)) {
            const std::vector<Face> faces = facesOf(rest.first(part.vertexCount));
            EXPECT_FALSE(faces.empty());
            for (const Face& face : faces) {
                const glm::vec3 shown = face.paint * vectorOf(rockFactors) * vectorOf(part.factors);
                EXPECT_GT(std::min({shown.r, shown.g, shown.b}), 0.7F) << indexOf(mesh);
                EXPECT_LT(std::max({shown.r, shown.g, shown.b}), 1.65F) << indexOf(mesh);
            }
            rest = rest.subspan(part.vertexCount);
        }
        EXPECT_TRUE(rest.empty());
    }
}

TEST(MeshLibrary, NoWaterShowsThroughTheHull) {
    // The hull is 3.32 m to the unit and floats 0.157 m deep; bobbing and the crests add 0.1 m.
    constexpr float highWater = (0.157F + 0.1F) / 3.32F;
    const std::vector<Face> hull = facesOf(verticesOf(meshEntry(Mesh::hull)));
    for (int along = -45; along <= 45; ++along) {
        // The small offset keeps the samples off round values of z.
        const float z = 0.01F * static_cast<float>(along) + 0.0003F;
        // The sampled width narrows towards both ends: 0.11 at the middle, about 0.055 at z =
        // 0.25. A hole fails as well, since `heightOver` returns -1 there.
        const float halfBeam = 0.11F * (1 - 2 * std::abs(z));
        for (const float across : {-1.0F, -0.63F, -0.27F, 0.01F, 0.41F, 0.77F, 1.0F}) {
            ASSERT_GT(heightOver(hull, across * halfBeam, z), highWater) << across << ' ' << z;
        }
    }
}

} // namespace
} // namespace kestrovane
