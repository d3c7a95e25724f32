#pragma once

#include "game/state.h"

namespace kestrovane {

/// Boat indices, the best first.
using Ranking = PerBoat<std::size_t>;

/// From 1 to 4, never shared: finishers by time, then the others by distance, and the lower index on a tie.
std::size_t boatPlace(const Boats& boats, std::size_t index);

/// The boats in the order of `boatPlace`: the boat in place p is at p - 1.
Ranking raceRanking(const Boats& boats);

/// The rows of the results screen: in a cup by points and then by summed time, otherwise `raceRanking`.
Ranking resultsRanking(const GameState& state);

} // namespace kestrovane
