#pragma once

#include "assets/meshes.h"

// The scene tints the rocks and the hull with factors far above 1, and the baker divides their paint by the same
// factors, so that each shows the colour asked for.

namespace kestrovane {

/// Multipliers of a tint's red, green and blue.
using TintFactors = std::array<float, 3>;

constexpr TintFactors hullFactors{1, 1.765F, 2.58F};

/// Applies to every part of every rock, before the part's own factors.
constexpr TintFactors rockFactors{1.12F, 1.83F, 2.65F};

constexpr TintFactors rockBodyFactors{1, 1, 1};
constexpr TintFactors rockCapFactors{5.8F, 0.74F, 0.54F};
constexpr TintFactors rockFootFactors{0.96F, 0.63F, 0.49F};

/// One of the spans, back to back, that a rock's mesh is drawn in.
struct RockPart {
    std::uint32_t vertexCount;
    TintFactors factors;
};

constexpr RockPart boulderParts[] = {{213, rockBodyFactors}, {27, rockCapFactors}};
constexpr RockPart cragParts[] = {{294, rockBodyFactors}, {78, rockCapFactors}, {36, rockFootFactors}};
constexpr RockPart peakParts[] = {{9, rockCapFactors}, {39, rockFootFactors}};
constexpr std::size_t mostRockParts = 3;

/// Empty for a mesh that is no rock.
constexpr std::span<const RockPart> rockPartsOf(Mesh mesh) {
    switch (mesh) {
    case Mesh::boulder: return boulderParts;
    case Mesh::crag: return cragParts;
    case Mesh::peak: return peakParts;
    default: return {};
    }
}

} // namespace kestrovane
