#include "renderer/batch.h"

#include <cassert>

namespace kestrovane {
namespace {

bool namesWholeTriangles(const SceneInstance& instance, std::size_t libraryVertexCount) {
    const auto first = static_cast<double>(instance.firstVertex);
    const auto count = static_cast<double>(instance.vertexCount);
    // This also turns away what is not a number, and makes the conversions below safe.
    const bool inLibrary = first >= 0 && count > 0 && first + count <= static_cast<double>(libraryVertexCount);
    if (!inLibrary) {
        return false;
    }
    const auto wholeCount = static_cast<std::uint32_t>(count);
    return static_cast<std::uint32_t>(first) == first && wholeCount == count && wholeCount % 3 == 0;
}

/// The span of the instance's mesh, appended if it is new. A view uses a few dozen, so a plain search is quickest.
MeshSpan& spanFor(InstanceBatch& batch, const SceneInstance& instance) {
    const auto first = static_cast<std::uint32_t>(instance.firstVertex);
    const auto count = static_cast<std::uint32_t>(instance.vertexCount);
    for (MeshSpan& span : std::span(batch.spans).first(batch.spanCount)) {
        if (span.firstVertex == first && span.vertexCount == count) {
            return span;
        }
    }
    return batch.spans[batch.spanCount++] = {.firstVertex = first, .vertexCount = count};
}

/// Lays the spans' runs end to end and empties them, ready to be filled.
void reserveRuns(InstanceBatch& batch) {
    std::uint32_t next = 0;
    for (MeshSpan& span : std::span(batch.spans).first(batch.spanCount)) {
        span.firstInstance = next;
        next += span.instanceCount;
        span.instanceCount = 0;
    }
    batch.instanceCount = next;
}

} // namespace

bool batchInstances(InstanceBatch& batch, std::span<const SceneInstance> instances, std::size_t libraryVertexCount) {
    assert(instances.size() <= maxSceneInstances);
    std::array<MeshSpan*, maxSceneInstances> spanOf;
    batch.spanCount = 0;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (!namesWholeTriangles(instances[i], libraryVertexCount)) {
            return false;
        }
        spanOf[i] = &spanFor(batch, instances[i]);
        ++spanOf[i]->instanceCount;
    }
    reserveRuns(batch);
    for (std::size_t i = 0; i < instances.size(); ++i) {
        batch.instanceCopy[spanOf[i]->firstInstance + spanOf[i]->instanceCount++] = instances[i];
    }
    return true;
}

} // namespace kestrovane
