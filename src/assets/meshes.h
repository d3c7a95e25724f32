#pragma once

#include "base/maths.h"

#include <array>
#include <cstdint>
#include <span>

namespace kestrovane {

/// One vertex of the mesh library, as the GPU reads it.
struct MeshVertex {
    std::array<float, 3> position;
    std::array<float, 3> normal;
    std::array<std::uint8_t, 4> paint;
};
static_assert(sizeof(MeshVertex) == 28 && offsetof(MeshVertex, normal) == 12 && offsetof(MeshVertex, paint) == 24);

constexpr std::size_t meshLibraryVertexCount = 33'906;

/// Every mesh, as unindexed triangles. Modelled in tools/baker and baked into the program.
std::span<const MeshVertex> meshLibrary();

/// Where a mesh lies in the library. It stands on y = 0, centred on x and z, and its largest extent is 1.
struct MeshEntry {
    std::uint32_t firstVertex;
    std::uint32_t vertexCount;
    std::array<float, 3> extent;
};

/// The rows of the catalogue that the scene draws.
enum class Mesh : std::uint8_t {
    boulder = 1,
    crag = 2,
    peak = 3,
    bush = 4,
    pebble = 5,
    conifer = 6,
    swampTree = 7,
    reeds = 9,
    snowmanBase = 10,
    snowmanBody = 11,
    flower = 14,
    tuft = 15,
    lilyPad = 16,
    cactusFlower = 18,
    slab = 22,
    board = 23,
    hut = 25,
    log = 26,
    hull = 27,
    gateFloat = 32,
    ring = 36,
    box = 44,
    oddPaddler = 45,
    evenPaddler = 46,
};

constexpr std::array<MeshEntry, 48> meshCatalogue{{
    {0, 6, {1, 0, 1}},
    {6, 240, {0.773F, 0.256F, 1}},    // boulder
    {246, 408, {0.987F, 1, 0.686F}},  // crag
    {654, 48, {1, 0.53F, 1}},         // peak
    {702, 672, {1, 0.621F, 0.997F}},  // bush
    {1374, 96, {1, 0.617F, 1}},       // pebble
    {1470, 690, {0.344F, 1, 0.344F}}, // conifer
    {2160, 588, {0.522F, 1, 0.603F}}, // swampTree
    {2748, 588, {0.522F, 1, 0.603F}},
    {3336, 558, {0.618F, 1, 0.669F}}, // reeds
    {3894, 228, {0.544F, 1, 0.619F}}, // snowmanBase
    {4122, 228, {0.826F, 1, 0.941F}}, // snowmanBody
    {4350, 228, {0.656F, 1, 0.747F}},
    {4578, 144, {0.858F, 1, 0.991F}},
    {4722, 432, {1, 0.929F, 0.943F}}, // flower
    {5154, 96, {0.955F, 1, 0.955F}},  // tuft
    {5250, 258, {0.866F, 0.312F, 1}}, // lilyPad
    {5508, 504, {0.519F, 1, 0.519F}},
    {6012, 360, {0.976F, 0.739F, 1}}, // cactusFlower
    {6372, 900, {0.353F, 1, 0.353F}},
    {7272, 1080, {1, 0.991F, 0.828F}},
    {8352, 252, {0.575F, 1, 0.575F}},
    {8604, 132, {1, 0.05F, 0.62F}},  // slab
    {8736, 192, {1, 0.345F, 0.07F}}, // board
    {8928, 660, {1, 0.385F, 1}},
    {9588, 696, {1, 0.641F, 0.762F}},  // hut
    {10284, 552, {0.598F, 0.488F, 1}}, // log
    {10836, 600, {0.261F, 0.159F, 1}}, // hull
    {11436, 792, {1, 0.144F, 0.953F}},
    {12228, 3522, {1, 0.641F, 0.791F}},
    {15750, 3588, {1, 0.803F, 0.799F}},
    {19338, 1950, {0.494F, 1, 0.539F}},
    {21288, 444, {1, 0.92F, 1}}, // gateFloat
    {21732, 228, {0.824F, 0.588F, 1}},
    {21960, 972, {0.995F, 0.522F, 1}},
    {22932, 504, {1, 0.308F, 0.863F}},
    {23436, 144, {0.951F, 1, 0.824F}}, // ring
    {23580, 1728, {1, 0.324F, 1}},
    {25308, 408, {1, 0.972F, 1}},
    {25716, 348, {1, 0.763F, 0.631F}},
    {26064, 699, {0.319F, 0.519F, 1}},
    {26763, 444, {0.479F, 1, 0.479F}},
    {27207, 288, {0.225F, 1, 0.225F}},
    {27495, 792, {1, 0.848F, 0.551F}},
    {28287, 36, {1, 1, 1}},             // box
    {28323, 2379, {0.968F, 1, 0.581F}}, // oddPaddler
    {30702, 2364, {1, 0.875F, 0.575F}}, // evenPaddler
    {33066, 840, {0.952F, 0.381F, 1}},
}};

constexpr const MeshEntry& meshEntry(Mesh mesh) {
    return meshCatalogue[indexOf(mesh)];
}

} // namespace kestrovane
