/*
 * Ranks boats by sorting their indices on a score, lowest first. The race and the cup differ only
 * in the score they hand to `rankedBy`. Nothing is stored, so a place holds for the moment of the
 * call.
 */
#include "game/ranking.h"

#include <algorithm>
#include <utility>

namespace kestrovane {
namespace {

/// Orders the boats by `scoreOf(index)`, the lowest first and the lower index on a tie.
template <typename ScoreOf>
Ranking rankedBy(ScoreOf scoreOf) {
    Ranking ranking{0, 1, 2, 3};
    // With the index in the key no two keys are equal, so the order is fixed although the sort is
    // not stable.
    std::ranges::sort(ranking, {}, [&](std::size_t index) { return std::pair(scoreOf(index), index); });
    return ranking;
}

} // namespace

Ranking raceRanking(const Boats& boats) {
    return rankedBy([&boats](std::size_t index) {
        const Boat& boat = boats[index];
        // False sorts before true, which puts finishers first; the minus sign puts the farthest of
        // the others next.
        return std::pair(!boat.finished(), boat.finished() ? boat.finishTime : -boat.distance);
    });
}

std::size_t boatPlace(const Boats& boats, std::size_t index) {
    const Ranking ranking = raceRanking(boats);
    // The index must be one of the four boats: any other would yield 5.
    return static_cast<std::size_t>(std::ranges::find(ranking, index) - ranking.begin()) + 1;
}

Ranking resultsRanking(const GameState& state) {
    if (!state.setup.cupFormat) {
        return raceRanking(state.race.boats);
    }
    return rankedBy([&state](std::size_t index) { return std::pair(-state.cupPoints[index], state.cupTime[index]); });
}

} // namespace kestrovane
