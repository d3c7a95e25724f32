#pragma once

#include "game/boat.h"

#include <span>

// The river. Distances run downstream from the start line; lateral positions grow to the right; all in metres.

namespace kestrovane {

enum class RiverKind : std::uint8_t { alpine, swamp, canyon };
constexpr std::size_t riverCount = 3;

/// The river that lies `steps` further on in the cycle alpine, swamp, canyon.
constexpr RiverKind riverAfter(RiverKind river, std::size_t steps) {
    return static_cast<RiverKind>((indexOf(river) + steps) % riverCount);
}

constexpr std::uint32_t seedCount = 1'000'000;

enum class ObstacleKind : std::uint8_t { fixed, swaying, periodic };

/// A tooth: a rock, a drifting log, or the creature that lunges from the swamp's bank.
struct Obstacle {
    float distance = 0;
    float size = 0;
    float phase = 0;   ///< Radians for a swaying tooth, seconds for a periodic one.
    float lateral = 0; ///< At rest.
    float sway = 0;    ///< Signed lateral travel at full extension.
    ObstacleKind kind = ObstacleKind::fixed;

    bool operator==(const Obstacle&) const = default;
};

/// A gem.
struct Pickup {
    float distance = 0;
    float lateral = 0;
    float respawnTimer = 0; ///< 0 while it can be taken.
    ItemKind kind = ItemKind::none;

    bool operator==(const Pickup&) const = default;
};

/// A fall: the water drops by `height` over the next `fallLength` metres.
struct Drop {
    float distance = 0;
    float height = 0;

    bool operator==(const Drop&) const = default;
};
constexpr float fallLength = 2;

struct RapidZone {
    float start = 0;
    float length = 0;

    bool operator==(const RapidZone&) const = default;
};

struct ProfilePoint {
    float centre = 0;
    float halfWidth = 8;
    float channel = 0; ///< Offset of the fast line from the centre.

    bool operator==(const ProfilePoint&) const = default;
};

constexpr std::size_t maxPickups = 44;
constexpr std::size_t maxObstacles = 88;

/// Each list is in order of distance.
struct Course {
    std::size_t obstacleCount = 0;
    std::size_t pickupCount = 0;
    std::size_t dropCount = 0;
    std::size_t rapidCount = 0;
    std::uint32_t seed = 0;
    float length = 540;
    std::array<float, splitCount> splitDistance{135, 270, 405};
    std::array<Obstacle, maxObstacles> obstacles{};
    std::array<Pickup, maxPickups> pickups{};
    std::array<Drop, 5> drops{};
    std::array<RapidZone, 12> rapidZones{};
    std::array<ProfilePoint, 36> profile{}; ///< One point every `segmentLength`, from distance 0.
    float segmentLength = 25;
    float slope = 0.012F; ///< Fall of the water per metre.
    RiverKind riverKind = RiverKind::alpine;

    std::span<const Obstacle> teeth() const { return {obstacles.data(), obstacleCount}; }
    std::span<const Pickup> gems() const { return {pickups.data(), pickupCount}; }
    std::span<Pickup> gems() { return {pickups.data(), pickupCount}; }
    std::span<const Drop> falls() const { return {drops.data(), dropCount}; }
    std::span<const RapidZone> rapids() const { return {rapidZones.data(), rapidCount}; }
    bool operator==(const Course&) const = default;
};

/// The river at one distance.
struct CourseSample {
    float centre = 0;
    float halfWidth = 0;
    float bendSlope = 0; ///< Change of `centre` per metre downstream.
    float waterHeight = 0;
    float lineX = 0;       ///< Lateral position of the fast line.
    float rapids = 0;      ///< From 0 to 1.
    bool nearDrop = false; ///< On the face of a fall.
};

/// Defined for every distance: before the start and past the last profile point the river runs straight on.
CourseSample sampleCourse(const Course& course, float distance);

/// The part of a `CourseSample` that the profile alone decides.
struct CrossSection {
    float centre = 0;
    float halfWidth = 0;
    float bendSlope = 0;
    float lineX = 0;
};

// Parts of `sampleCourse`, each with the same bits and without the work of the others.
CrossSection crossSectionAt(const Course& course, float distance);
float waterHeightAt(const Course& course, float distance);
float rapidsAt(const Course& course, float distance);

} // namespace kestrovane
