#pragma once

#include "game/state.h"

namespace kestrovane {

/// Replaces `race` with one about to start. The course depends on `river` and `seed` alone and has the same bits on
/// every machine; `humans`, of which at most four count, only decides which boats are CPU racers.
void generateCourse(RaceBlock& race, RiverKind river, std::uint32_t seed, std::size_t humans);

} // namespace kestrovane
