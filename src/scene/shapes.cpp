/*
 * Turns shapes into scene instances, each a range of mesh vertices with a pose and a tint. Upright
 * placements pass through poseOf, while beams, triangles and slabs build their poses directly.
 * Everything ends in append, which alone writes to the scene and silently drops what does not fit.
 * Models made of several parts check for room beforehand.
 */
#include "scene/shapes.h"

namespace kestrovane {
namespace {

void append(Scene& scene, std::uint32_t firstVertex, std::uint32_t vertexCount, const Pose& pose, glm::vec3 tint) {
    if (scene.count < maxSceneInstances) {
        scene.instances[scene.count++] = {.xAxis = pose.x,
                                          .firstVertex = static_cast<float>(firstVertex),
                                          .yAxis = pose.y,
                                          .vertexCount = static_cast<float>(vertexCount),
                                          .zAxis = pose.z,
                                          .origin = pose.origin,
                                          .tint = tint};
    }
}

} // namespace

Pose poseOf(const Placement& placement) {
    // The binding follows the order in which Dimensions declares its fields, so reordering them
    // would swap the axes.
    const auto [width, height, depth] = placement.size;
    const float cosine = std::cos(placement.turn);
    const float sine = std::sin(placement.turn);
    // A quarter turn takes the x axis to -z: a width of 2 gives (0, 0, -2).
    return {{width * cosine, 0, -width * sine}, {0, height, 0}, {depth * sine, 0, depth * cosine}, placement.at};
}

void place(Stage& stage, Mesh mesh, const Pose& pose, glm::vec3 tint) {
    const MeshEntry& entry = meshEntry(mesh);
    append(stage.scene, entry.firstVertex, entry.vertexCount, pose, tint);
}

void place(Stage& stage, Mesh mesh, const Placement& placement) {
    place(stage, mesh, poseOf(placement), tintOf(placement.tint));
}

void box(Stage& stage, const Placement& placement) {
    place(stage, Mesh::box, placement);
}

void centredBox(Stage& stage, Pose pose, Rgb tint) {
    // The mesh's origin is at its foot, so it moves back half the y axis, along the box's own
    // slant. The pose is a copy.
    pose.origin -= pose.y / 2.0F;
    place(stage, Mesh::box, pose, tintOf(tint));
}

void ring(Stage& stage, const Placement& placement) {
    place(stage, Mesh::ring, placement);
}

void emitModel(Stage& stage, Mesh mesh, const Pose& pose, Rgb tint) {
    // Room is asked for the largest model whichever mesh is drawn, so that append cannot drop some
    // of its parts.
    if (stage.scene.count + mostRockParts > maxSceneInstances) {
        return;
    }
    const glm::vec3 wholeTint = tintOf(tint) * vectorOf(rockFactors);
    std::uint32_t firstVertex = meshEntry(mesh).firstVertex;
    // The parts lie one after another in the mesh's vertices, so each begins where the last ended
    // and their order must match the mesh.
    for (const RockPart& part : rockPartsOf(mesh)) {
        append(stage.scene, firstVertex, part.vertexCount, pose, wholeTint * vectorOf(part.factors));
        firstVertex += part.vertexCount;
    }
}

void emitModelTwoPartSmall(Stage& stage, const Placement& boulder) {
    emitModel(stage, Mesh::boulder, poseOf(boulder), boulder.tint);
}

void emitModelThreePart(Stage& stage, const Placement& crag) {
    emitModel(stage, Mesh::crag, poseOf(crag), crag.tint);
}

void emitModelTwoPart(Stage& stage, const Placement& peak) {
    emitModel(stage, Mesh::peak, poseOf(peak), peak.tint);
}

void emitBeam(Stage& stage, glm::vec3 from, glm::vec3 to, float halfThickness, Rgb tint) {
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    // So short a vector gives no reliable direction to build the sides from.
    if (length < 0.0001F) {
        return;
    }
    // The cross product with worldUp fades to nothing as the beam nears the vertical, so within
    // about 18 degrees of it another axis is used.
    const bool nearlyUpright = std::abs(along.y) / length > 0.95F;
    const glm::vec3 side = direction(glm::cross(along, nearlyUpright ? worldRight : worldUp));
    const glm::vec3 otherSide = direction(glm::cross(side, along));
    place(stage, Mesh::box, {2 * halfThickness * side, along, 2 * halfThickness * otherSide, from}, tintOf(tint));
}

// The box's first triangle is half of its face at z = -0.5. This pose lands its corners on the three points.
void emitTriangle(Stage& stage, glm::vec3 first, glm::vec3 second, glm::vec3 third, Rgb tint) {
    const glm::vec3 x = second - third;
    const glm::vec3 y = first - third;
    const glm::vec3 normal = direction(glm::cross(x, y));
    // The mesh corner (-0.5, 0, -0.5) lands on `third`: the normal cancels out, leaving (second +
    // third) / 2 - (second - third) / 2. Half of x further each way gives `second`, and one whole
    // y up gives `first`.
    const Pose pose{x, y, normal, (second + third + normal) / 2.0F};
    append(stage.scene, meshEntry(Mesh::box).firstVertex, 3, pose, tintOf(tint));
}

void slab(Stage& stage, const Slab& shape) {
    const glm::vec3 rise = shape.thickness * worldUp;
    // The origin sits one thickness below the midpoint, which puts the top face on the line. As z
    // spans -0.5 to 0.5, its ends fall on `to` and `from`.
    const Pose pose{{shape.width, shape.tilt, 0}, rise, shape.from - shape.to, (shape.from + shape.to) / 2.0F - rise};
    place(stage, Mesh::box, pose, tintOf(shape.tint));
}

} // namespace kestrovane
