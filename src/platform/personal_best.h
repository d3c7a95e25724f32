#pragma once

#include <array>
#include <cstdint>

// One small text file per seed, in the folder "Kestrovane" of the user's data folder.

namespace kestrovane {

/// The best finish time on each river, in seconds; 0 means none.
using PersonalBest = std::array<float, 3>;

/// All zeros without a readable file of three numbers. A time outside (0, 3600) reads as 0.
PersonalBest readPersonalBest(std::uint32_t seed);

/// Replaces the seed's file whole. False leaves the previous file as it was.
bool writePersonalBest(std::uint32_t seed, const PersonalBest& times);

} // namespace kestrovane
