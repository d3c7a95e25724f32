/*
 * Turns models into the text of a C++ source that holds their vertices. Each model is measured
 * whole, then its parts are fitted one by one to that common box and their facets written as rows
 * of position, normal and colour. The rows are joined in the order of the parts and set into the
 * source only when no part has overrun its span.
 */
#include "baker/mesh_library.h"

#include <fmt/format.h>

#include <cmath>

namespace kestrovane::baker {
namespace {

// Goes through fmt::format, so literal braces are doubled and the single {} takes the rows.
constexpr std::string_view sourceForm = R"(#include "assets/meshes.h"

namespace kestrovane {{

std::span<const MeshVertex> meshLibrary() {{
    static constexpr MeshVertex vertices[meshLibraryVertexCount] = {{
{}    }};
    return vertices;
}}

}} // namespace kestrovane
)";

Bounds boundsOf(const Model& model) {
    Shape whole;
    for (const ModelPart& part : model) {
        whole += part.shape;
    }
    return boundsOf(whole);
}

/// Stands what lies within `bounds` on y = 0, centred on x and z, and stretches it to the entry's extent.
Shape fitted(const Shape& shape, const Bounds& bounds, const MeshEntry& entry) {
    const Vec middle = (bounds.low + bounds.high) / 2.0;
    // A flat model has no height; the floor of 1e-9 makes a flat row's factor 0 / 1e-9 = 0 and not
    // 0 / 0.
    const Vec size = glm::max(bounds.high - bounds.low, 1e-9);
    const Vec extent(entry.extent[0], entry.extent[1], entry.extent[2]);
    return shape.moved({-middle.x, -bounds.low.y, -middle.z}).scaled(extent / size);
}

/// Six decimals, which leave out the last bits in which one compiler's sine differs from another's.
std::string literalsOf(Vec vector) {
    const Vec rounded = glm::round(vector * 1e6) / 1e6 + 0.0; // Adding zero turns -0 into 0.
    return fmt::format("{:f}F,{:f}F,{:f}F", rounded.x, rounded.y, rounded.z);
}

std::string vertexRow(Vec position, Vec normal, Paint paint) {
    // Clamped first, so a channel of 1.2 becomes 255 and not 306.
    const glm::ivec3 bytes(glm::round(glm::clamp(paint.channels, 0.0, 1.0) * 255.0));
    return fmt::format("{{{{{}}},{{{}}},{{{},{},{},255}}}},\n", literalsOf(position), literalsOf(normal), bytes.x,
                       bytes.y, bytes.z);
}

std::string spanRows(const Shape& shape, std::size_t vertexCount) {
    std::string rows;
    for (const Facet& facet : shape.facets) {
        for (const Vec& corner : facet.corners) {
            rows += vertexRow(corner, glm::normalize(areaVector(facet)), facet.paint);
        }
    }
    const std::string padding = vertexRow({0, 0, 0}, {0, 1, 0}, white);
    // A part of 10 facets in a span of 36 has 30 rows, so 6 are added.
    for (std::size_t i = 3 * shape.facets.size(); i < vertexCount; ++i) {
        rows += padding;
    }
    return rows;
}

} // namespace

Baked bakeMeshes(std::span<const Model> models) {
    std::string rows;
    for (std::size_t row = 0; row < models.size(); ++row) {
        // Taken over all parts, or each would be stretched to fill the row by itself.
        const Bounds bounds = boundsOf(models[row]);
        for (const auto& [shape, vertexCount] : models[row]) {
            // An overrun would shift the rows of every later part, so it ends the bake.
            if (3 * shape.facets.size() > vertexCount) {
                return {.refusal = fmt::format("mesh {} has {} triangles in a span of {}", row, shape.facets.size(),
                                               vertexCount / 3)};
            }
            rows += spanRows(fitted(shape, bounds, meshCatalogue[row]), vertexCount);
        }
    }
    return {.source = fmt::format(sourceForm, rows)};
}

} // namespace kestrovane::baker
