#pragma once

#include "game/course.h"

namespace kestrovane {

/// Seconds into a periodic tooth's cycle of lurking, lunging and retreating, from 0 to 4.7.
float toothCycleTime(const Obstacle& tooth, float raceTime);

/// The share of its `sway` that a tooth has travelled: -1 to 1 when swaying, 0 to 1 when periodic, 0 when fixed.
float toothExtension(const Obstacle& tooth, float raceTime);

/// Where a tooth of any kind lies across the river.
float toothLateral(const Obstacle& tooth, float raceTime);

} // namespace kestrovane
