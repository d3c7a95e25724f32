#include "baker/mesh_library.h"
#include "baker/modelling/forms.h"

namespace kestrovane::baker {

std::vector<Model> catalogueModels() {
    std::vector<Model> models;
    for (const MeshEntry& entry : meshCatalogue) {
        const Shape shape = entry.extent[1] == 0 ? polygon(circle(4, 1, 0), white) : ball(4, 3, 0x909090);
        models.push_back({{shape, entry.vertexCount}});
    }
    models[indexOf(Mesh::peak)][0].shape = ball(4, 2, 0x909090);
    models[indexOf(Mesh::ring)][0].shape = ball(8, 4, white);
    models[indexOf(Mesh::box)][0].shape = block({1, 1, 1}, white);
    return models;
}

} // namespace kestrovane::baker
