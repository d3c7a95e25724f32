#pragma once

#include "base/maths.h"
#include "base/random.h"

#include <bit>
#include <cmath>

// The scene remembers nothing between frames: what varies from thing to thing comes from a hash, and what moves from
// the clock.

namespace kestrovane {

/// Spreads every bit of `bits` over the whole word.
constexpr std::uint32_t hashBits(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    return bits ^ bits >> 16;
}

/// The draws of one thing, the same in every frame and on every machine. `key` is its number or its distance, and
/// `salt` tells apart the kinds of thing that share a key.
constexpr Random drawsFor(float key, std::uint32_t seed, std::uint32_t salt) {
    return Random(hashBits(std::bit_cast<std::uint32_t>(key) ^ seed ^ salt));
}

/// How far a repeating motion is through its current round, from 0 to 1.
inline float phaseOf(float rounds) {
    return rounds - std::floor(rounds);
}

/// Swells from 0 to 1 and back as `phase` goes from 0 to 1.
inline float swellOf(float phase) {
    return std::sin(pi * phase);
}

} // namespace kestrovane
