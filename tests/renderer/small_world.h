#pragma once

#include "renderer/renderer.h"

// A small world for the renderer's tests: a library of two meshes, and a camera to see them with.

namespace kestrovane {

constexpr float cubeVertices = 36;
constexpr float floorVertices = 6;

/// A white cube of side 1 that stands on the origin, then a white square of side 1 that lies on it.
std::span<const MeshVertex> smallLibrary();

SceneInstance cubeAt(glm::vec3 origin, glm::vec3 size, glm::vec3 tint = {1, 1, 1});
SceneInstance floorAt(glm::vec3 origin, float side, glm::vec3 tint = {1, 1, 1});

/// Looks along -z from 2 m up, 90 degrees high, with the sun overhead and no fog nearer than 100 m.
SceneBlock levelCamera();

} // namespace kestrovane
