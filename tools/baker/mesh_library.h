#pragma once

#include "assets/meshes.h"
#include "baker/baked.h"
#include "baker/modelling/shape.h"

#include <span>
#include <vector>

namespace kestrovane::baker {

/// Facets that the scene draws as one span.
struct ModelPart {
    Shape shape;
    std::size_t vertexCount;
};

/// The parts of one mesh, in the order of their spans. Only rocks have more than one.
using Model = std::vector<ModelPart>;

/// The game's models, one for each row of the catalogue.
std::vector<Model> catalogueModels();

/// Source that defines `meshLibrary`. Each model, whatever unit it was made in, is fitted to the extent of its row, and
/// each part is padded with triangles of no area. A part that overruns its span is refused.
Baked bakeMeshes(std::span<const Model> models);

} // namespace kestrovane::baker
