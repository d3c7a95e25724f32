#pragma once

#include "base/maths.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestrovane {

constexpr std::size_t boatCount = 4;
constexpr std::size_t splitCount = 3;

template <typename Value>
using PerBoat = std::array<Value, boatCount>;

// The race step runs these timers; the HUD, the camera and the effects read them against the same lengths.
constexpr float surgeSeconds = 0.8F;
constexpr float strongSurgeAbove = 0.44F; ///< A stroke pulls hardest while more than this is left of it.
constexpr float boostSeconds = 2.25F;
constexpr float shieldSeconds = 5;
constexpr float pulseSeconds = 0.55F;

enum class ItemKind : std::uint8_t { none, boost, shield, pulse };

constexpr std::string_view itemName(ItemKind item) {
    constexpr std::string_view names[] = {"", "BOOST", "SHIELD", "PULSE"};
    return names[indexOf(item)];
}

/// One boat's simulation state, in metres, seconds and radians. Timers count down to 0.
struct Boat {
    std::array<std::uint64_t, 2> hitMask{}; ///< Bit i: tooth i of the course was already touched.
    float distance = 0;                     ///< Downstream from the start line.
    float lateral = 0;                      ///< Across the river, positive to the right.
    float speed = 0;
    float lateralSpeed = 0;
    float heading = 0;
    float surgeTimer = 0;
    float finishTime = 0;                      ///< 0 while racing.
    std::array<float, splitCount> splitTime{}; ///< 0 until passed.
    float boostTimer = 0;
    float shieldTimer = 0;
    float stunTimer = 0;
    float pulseTimer = 0;
    float shakeTimer = 0;
    float height = 0; ///< Above the water.
    float verticalSpeed = 0;
    float draft = 0;        ///< From 0 to 1.
    float nextCpuSurge = 0; ///< The race time from which a CPU racer may surge again.
    std::uint32_t hitCount = 0;
    std::uint32_t pickupCount = 0;
    ItemKind item = ItemKind::none;
    bool useHeld = false; ///< The use input was held in the previous sub-step.

    constexpr bool finished() const { return finishTime > 0; }
    constexpr bool airborne() const { return height > 0; }
    constexpr bool stunned() const { return stunTimer > 0; }
    constexpr bool shielded() const { return shieldTimer > 0; }
    constexpr bool boosting() const { return boostTimer > 0; }
    constexpr float speedKmh() const { return speed * 3.6F; }
    bool operator==(const Boat&) const = default;
};
using Boats = PerBoat<Boat>;

/// One boat's controls for one step.
struct BoatInput {
    float stickX = 0; ///< -1 left to 1 right.
    float stickY = 0; ///< -1 full forward to 1 back.
    bool surge = false;
    bool useItem = false;

    bool operator==(const BoatInput&) const = default;
};
using Inputs = PerBoat<BoatInput>;

} // namespace kestrovane
