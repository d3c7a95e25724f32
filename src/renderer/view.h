#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The description of one view: what the scene and the interface write and the renderer draws. The GPU reads the
// three records as they lie in memory.

namespace kestrovane {

/// Camera, sky and sun: the shaders' `scene` array. World x runs across the river, y up and z upstream.
struct SceneBlock {
    glm::vec3 eye{};
    float halfHeight = 0; ///< Of an orthographic view; 0 for perspective.
    glm::vec3 forward{};
    float tanHalfFov = 0;
    glm::vec3 rightAxis{};
    float aspect = 0;
    glm::vec3 upAxis{};
    float focusDistance = 0; ///< From the eye to the camera's target, on which the shadow map is centred.
    glm::vec3 horizon{};
    float fogStart = 0;
    glm::vec3 zenith{};
    float fogEnd = 0;
    glm::vec3 toSun{};
    float timeSeconds = 0;

    /// Metres from the middle of the view to its top, at this depth.
    float halfSeenAt(float depth) const { return halfHeight > 0 ? halfHeight : depth * tanHalfFov; }
};
static_assert(sizeof(SceneBlock) == 7 * 16 && offsetof(SceneBlock, toSun) == 6 * 16);

/// A span of the mesh library placed in the world: vertex p lands at origin + p.x xAxis + p.y yAxis + p.z zAxis.
struct SceneInstance {
    glm::vec3 xAxis{};
    float firstVertex = 0;
    glm::vec3 yAxis{};
    float vertexCount = 0;
    glm::vec3 zAxis{};
    float padding0 = 0;
    glm::vec3 origin{};
    float padding1 = 0;
    glm::vec3 tint{}; ///< Multiplies the mesh's paint, and may exceed 1.
    float padding2 = 0;
};
static_assert(sizeof(SceneInstance) == 80 && offsetof(SceneInstance, yAxis) == 16 &&
              offsetof(SceneInstance, zAxis) == 32 && offsetof(SceneInstance, origin) == 48 &&
              offsetof(SceneInstance, tint) == 64);

enum class UiKind : std::uint32_t { roundedRect = 0, glyph = 1, line = 4, arc = 5 };

constexpr std::uint32_t uiClipped = 1U << 0;    ///< Nothing is drawn outside `clipBox`.
constexpr std::uint32_t uiCylinder = 1U << 30;  ///< With `uiProjected`: the line is an upright cylinder.
constexpr std::uint32_t uiProjected = 1U << 31; ///< The line is a 3D tube, seen through the overlay's camera.
constexpr int uiCodePointShift = 8;             ///< A glyph's flags carry its code point from this bit up.

/// One element of the overlay, in canvas pixels.
///
///     kind          rect                       extra
///     roundedRect   x, y, width, height        corner radius
///     glyph         x, y, width, height        x0, y0, x1, y1 in the atlas
///     line          x0, y0, x1, y1             when projected: the first end's x, y, z and the second end's x
///     arc           x, y, radius, ring width   start angle, sweep
struct UiInstance {
    glm::vec4 rect{};
    glm::vec4 extra{};
    glm::vec4 fill{};
    glm::vec4 stroke{};
    glm::vec4 spare{};
    glm::vec4 clipBox{};
    glm::vec4 style{}; ///< x: width of the border or line; z, w: a projected line's second end's y and z.
    UiKind kind = UiKind::roundedRect;
    std::uint32_t flags = 0;
    std::uint32_t padding = 0;
    std::uint32_t order = 0; ///< Its index in the list that appended it.
};
static_assert(sizeof(UiInstance) == 128 && offsetof(UiInstance, clipBox) == 80 && offsetof(UiInstance, kind) == 112);

constexpr std::size_t maxSceneInstances = 1400;
constexpr std::size_t maxUiInstances = 4096;

/// The glyph atlas is a square of one-byte coverage, row by row.
constexpr int atlasSide = 1024;
using AtlasPixels = std::array<std::uint8_t, std::size_t{atlasSide} * atlasSide>;

/// The 3D half of a view.
struct Scene {
    SceneBlock block;
    std::array<SceneInstance, maxSceneInstances> instances{};
    std::size_t count = 0;

    std::span<const SceneInstance> placed() const { return {instances.data(), count}; }
};

/// All that the renderer reads of one view. It borrows the records, for the length of one call.
struct ViewDescription {
    const SceneBlock& block;
    std::span<const SceneInstance> instances;
    std::span<const UiInstance> overlay; ///< Painted in this order.
    const AtlasPixels* atlas = nullptr;  ///< Null while the pixels last handed over still hold.
};

} // namespace kestrovane
