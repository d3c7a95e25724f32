#pragma once

#include "base/fixed_text.h"
#include "phone/seat.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestrovane {

/// One boat as its phone shows it. The texts are read on another thread, so they must be constants.
struct SnapshotBoat {
    std::size_t place = 0;    ///< From 1.
    std::string_view item;    ///< "BOOST", "SHIELD", "PULSE" or empty.
    std::string_view effect;  ///< "Hit", "Airborne", "Boost", "Shield", "Draft" or empty.
    std::uint32_t meters = 0; ///< Travelled down the course.
    std::uint32_t speed = 0;  ///< In km/h.
    float finish = 0;         ///< In seconds; 0 while racing.
    std::uint32_t stroke = 0; ///< Milliseconds until the next surge can start.
};

using PhaseText = FixedText<15>;

/// The race as the phones show it.
struct PhoneSnapshot {
    std::size_t players = 0; ///< Seats above this many are CPU boats.
    PerPhoneSeat<SnapshotBoat> boats;
    std::uint32_t length = 0; ///< In metres.
    float time = 0;           ///< The race clock, in seconds.
    std::uint8_t course = 0;  ///< 0 alpine, 1 swamp, 2 canyon.
    bool done = false;
    PhaseText phaseText; ///< "title", "guide", "countdown", "racing", "paused" or "results".
};

} // namespace kestrovane
