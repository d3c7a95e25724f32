/*
 * Builds the meshes, instances and camera that renderer tests draw with. Squares are appended to
 * one vertex list, cube first and floor last, and the instance helpers pick their range from it by
 * the counts in the header. Changing that order or a count breaks the match between them.
 */
#include "renderer/small_world.h"

#include <glm/geometric.hpp>

#include <vector>

namespace kestrovane {
namespace {

// Rotating the normal's components gives a perpendicular only for normals along an axis. Both
// triangles run counterclockwise as seen from the side the normal points to.
void addSquare(std::vector<MeshVertex>& vertices, glm::vec3 centre, glm::vec3 normal) {
    const glm::vec3 across{normal.y, normal.z, normal.x};
    const glm::vec3 along = glm::cross(normal, across);
    for (const glm::vec3 toCorner :
         {-across - along, across - along, across + along, -across - along, across + along, along - across}) {
        const glm::vec3 corner = centre + toCorner / 2.0F;
        vertices.push_back({{corner.x, corner.y, corner.z}, {normal.x, normal.y, normal.z}, {255, 255, 255, 255}});
    }
}

std::vector<MeshVertex> cubeAndFloor() {
    std::vector<MeshVertex> vertices;
    // Six faces of 6 vertices make the 36 of cubeVertices, which is where the floor begins.
    for (const glm::vec3 normal : {glm::vec3{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
        addSquare(vertices, glm::vec3{0, 0.5F, 0} + normal / 2.0F, normal);
    }
    addSquare(vertices, {0, 0, 0}, {0, 1, 0});
    return vertices;
}

} // namespace

std::span<const MeshVertex> smallLibrary() {
    // Static, so the returned span stays valid after the call.
    static const std::vector<MeshVertex> vertices = cubeAndFloor();
    return vertices;
}

SceneInstance cubeAt(glm::vec3 origin, glm::vec3 size, glm::vec3 tint) {
    return {.xAxis = {size.x, 0, 0},
            .yAxis = {0, size.y, 0},
            .vertexCount = cubeVertices,
            .zAxis = {0, 0, size.z},
            .origin = origin,
            .tint = tint};
}

SceneInstance floorAt(glm::vec3 origin, float side, glm::vec3 tint) {
    // The floor's vertices have y 0, so the height of 1 moves nothing.
    SceneInstance floor = cubeAt(origin, {side, 1, side}, tint);
    floor.firstVertex = cubeVertices;
    floor.vertexCount = floorVertices;
    return floor;
}

SceneBlock levelCamera() {
    return {.eye = {0, 2, 0},
            .forward = {0, 0, -1},
            .tanHalfFov = 1,
            .rightAxis = {1, 0, 0},
            .aspect = 1.6F,
            .upAxis = {0, 1, 0},
            .focusDistance = 10,
            .horizon = {0.6F, 0.7F, 0.8F},
            .fogStart = 100,
            .zenith = {0.1F, 0.3F, 0.7F},
            .fogEnd = 150,
            .toSun = {0, 1, 0}};
}

} // namespace kestrovane
