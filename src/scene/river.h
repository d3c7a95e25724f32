#pragma once

#include "base/random.h"
#include "scene/stage.h"

// The river is laid in rows from bank to bank.

namespace kestrovane {

/// Rapids stronger than this mark their fast line with chevrons, and keep the crests off it.
constexpr float markedRapids = 0.53F;

struct RiverRow {
    RiverStation start;
    RiverStation middle;
    RiverStation end;
    Rgb colour;   ///< Of its water where no facets show.
    float facets; ///< How strongly they show, from 0 to 1.

    float length() const { return end.distance - start.distance; }

    /// True for every other row of the 3 m grid.
    bool even() const { return std::fmod(start.distance, 6.0F) == 0; }
};

/// Where the row that begins at `start` ends: on the 3 m grid, or sooner at the lip or the foot of a fall.
float riverRowEnd(const Course& course, float start);

/// The height of the banks' lips above the water, which is the ground that scenery is measured from.
float bankHeight(RiverKind river);

/// The corners of the facets along one station, from the left bank to the right.
using FacetCorners = std::array<glm::vec3, 9>;
FacetCorners riverCrossSection(const Course& course, const RiverStation& station, float timeSeconds);

/// The colour of the row's facet whose centroid is at `x`, `z`.
Rgb waterFacetColor(const RiverLook& look, const RiverRow& row, float x, float z, float timeSeconds);

void emitWaterFacets(Stage& stage, const RiverRow& row);

/// The fast line with its chevrons and boils, which take the first of the row's draws.
void emitRapids(Stage& stage, const RiverRow& row, Random& random);

/// What moves on the row's water: its rapids, if it has any, and the crests.
void emitCurrent(Stage& stage, const RiverRow& row);

} // namespace kestrovane
