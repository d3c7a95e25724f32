#pragma once

#include "assets/meshes.h"
#include "scene/stage.h"
#include "scene/tint.h"
#include "scene/vectors.h"

// The words the world is drawn with. Each appends to the stage's scene, and does nothing when there is no room.

namespace kestrovane {

/// Scale factors along a mesh's x, y and z. One number scales all three alike.
struct Dimensions {
    constexpr Dimensions(float all) : width(all), height(all), depth(all) {}
    constexpr Dimensions(float x, float y, float z) : width(x), height(y), depth(z) {}

    float width;
    float height;
    float depth;
};

/// An upright mesh: it stands on `at`, centred on it in x and z.
struct Placement {
    glm::vec3 at;
    Dimensions size;
    float turn = 0; ///< Radians, anticlockwise seen from above.
    Rgb tint = white;
};

/// A mesh at any slant: the world vectors of its three axes, and where its origin lands.
struct Pose {
    glm::vec3 x;
    glm::vec3 y;
    glm::vec3 z;
    glm::vec3 origin;
};

Pose poseOf(const Placement& placement);

void place(Stage& stage, Mesh mesh, const Pose& pose, glm::vec3 tint);
void place(Stage& stage, Mesh mesh, const Placement& placement);

void box(Stage& stage, const Placement& placement);

/// A box whose middle, not its foot, lies at the pose's origin.
void centredBox(Stage& stage, Pose pose, Rgb tint);

/// The white, rounded blob that all foam, spray and bubbles are made of.
void ring(Stage& stage, const Placement& placement);

/// The boulder, the crag or the peak, whose parts take the tint each in its own way. Never left half drawn.
void emitModel(Stage& stage, Mesh mesh, const Pose& pose, Rgb tint);

/// The same three, upright.
void emitModelTwoPartSmall(Stage& stage, const Placement& boulder);
void emitModelThreePart(Stage& stage, const Placement& crag);
void emitModelTwoPart(Stage& stage, const Placement& peak);

/// A box of square section from one point to another; nothing when they coincide.
void emitBeam(Stage& stage, glm::vec3 from, glm::vec3 to, float halfThickness, Rgb tint);

void emitTriangle(Stage& stage, glm::vec3 first, glm::vec3 second, glm::vec3 third, Rgb tint);

/// A box sheared to follow the river: the middle of its top runs from `from` down to `to`.
struct Slab {
    glm::vec3 from;
    glm::vec3 to;
    float width;
    float thickness;
    float tilt = 0; ///< Metres by which its right edge lies above its left.
    Rgb tint;
};

void slab(Stage& stage, const Slab& shape);

} // namespace kestrovane
