#pragma once

#include "renderer/view.h"

#include <array>
#include <cstdint>
#include <span>

namespace kestrovane {

/// One draw call: a run of the library's vertices, and the run of a batch's instances that place it.
struct MeshSpan {
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;

    bool operator==(const MeshSpan&) const = default;
};

/// A view's instances, regrouped so that those of one mesh lie together.
struct InstanceBatch {
    std::array<MeshSpan, maxSceneInstances> spans{};
    std::size_t spanCount = 0;
    std::array<SceneInstance, maxSceneInstances> instanceCopy{};
    std::size_t instanceCount = 0;

    std::span<const MeshSpan> drawCalls() const { return {spans.data(), spanCount}; }
    std::span<const SceneInstance> grouped() const { return {instanceCopy.data(), instanceCount}; }
};

/// Groups at most `maxSceneInstances`. Meshes keep the order in which they first appear, and so do the instances of
/// each. False when an instance names anything but whole triangles of the library.
bool batchInstances(InstanceBatch& batch, std::span<const SceneInstance> instances, std::size_t libraryVertexCount);

} // namespace kestrovane
