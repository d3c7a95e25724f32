/*
 * Pairs every row of the catalogue with a model. The row's number becomes a mesh, the mesh picks
 * its shapes, and each shape is given the vertex count of the span it must fit. Rocks can have
 * several parts, and their paint is divided by the tints they are drawn under.
 */
#include "assets/mesh_parts.h"
#include "baker/mesh_library.h"
#include "baker/modelling/forms.h"
#include "baker/models/models.h"

namespace kestrovane::baker {
namespace {

/// Foam, spray, bubbles and fireflies.
Shape blob() {
    return ball(8, 4, white);
}

/// A simple valid shape for a mesh that the scene never draws.
Shape undrawn(const MeshEntry& entry) {
    // A row without height gets a square of two facets, because the walls of a block pressed flat
    // would have no area and so no normal.
    return entry.extent[1] > 0 ? block({1, 1, 1}, white) : polygon(circle(4, 1, 0), white);
}

/// One shape for each part of the mesh.
std::vector<Shape> shapesOf(Mesh mesh) {
    switch (mesh) {
    case Mesh::boulder: return boulder();
    case Mesh::crag: return crag();
    case Mesh::peak: return peak();
    case Mesh::bush: return {bush()};
    case Mesh::pebble: return {mossyStone()};
    case Mesh::conifer: return {conifer()};
    case Mesh::swampTree: return {swampTree()};
    case Mesh::reeds: return {reeds()};
    case Mesh::snowmanBase: return {tallSnowman()};
    case Mesh::snowmanBody: return {stoutSnowman()};
    case Mesh::flower: return {flowers()};
    case Mesh::tuft: return {tuft()};
    case Mesh::lilyPad: return {lilyPad()};
    case Mesh::cactusFlower: return {floweringCactus()};
    case Mesh::slab: return {sandstoneLedge()};
    case Mesh::board: return {boardFence()};
    case Mesh::hut: return {logCabin()};
    case Mesh::log: return {fallenLog()};
    case Mesh::hull: return {canoe()};
    case Mesh::gateFloat: return {gateBuoy()};
    case Mesh::ring: return {blob()};
    case Mesh::box: return {block({1, 1, 1}, white)};
    case Mesh::oddPaddler: return {moosePaddler()};
    case Mesh::evenPaddler: return {foxPaddler()};
    }
    // Any mesh without a case above ends here, so one that the scene starts to draw needs a case
    // of its own.
    return {undrawn(meshEntry(mesh))};
}

Model modelOf(Mesh mesh) {
    const std::vector<Shape> shapes = shapesOf(mesh);
    const std::span<const RockPart> parts = rockPartsOf(mesh);
    // A mesh without rock parts is one span, as long as its whole row.
    if (parts.empty()) {
        return {{shapes.front(), meshEntry(mesh).vertexCount}};
    }
    Model model;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Shape i goes with part i, so there must be at least as many shapes as parts. The two
        // tints multiply: factors of 0.8 and 0.5 divide the paint by 0.4.
        model.push_back({shapes[i].under(Paint(rockFactors)).under(Paint(parts[i].factors)), parts[i].vertexCount});
    }
    return model;
}

} // namespace

std::vector<Model> catalogueModels() {
    std::vector<Model> models;
    models.reserve(meshCatalogue.size());
    for (std::size_t row = 0; row < meshCatalogue.size(); ++row) {
        // Relies on meshes being numbered in the order of their rows; `bakeMeshes` matches models
        // to rows by the same index.
        models.push_back(modelOf(static_cast<Mesh>(row)));
    }
    return models;
}

} // namespace kestrovane::baker
