#include "game/course_recipe.h"
#include "game/race_maths.h"

namespace kestrovane {
namespace {

/// A line across the river that holds a pair of gems, or one or two teeth.
struct Row {
    float distance = 0;
    float centre = 0;
    float halfWidth = 0;
    float side = 0;      ///< -1 or 1: the bank that a moving tooth keeps to.
    float variation = 0; ///< From 0 to 1: shifts the gems, or sets the phase of the teeth.

    /// The lateral position of a share of the half width, from -1 at the left bank to 1 at the right.
    float across(float share) const { return centre + share * halfWidth; }
    float phase() const { return variation * 6.28F; }
};

Row drawRow(const Course& course, float distance, Random& random) {
    const CrossSection section = crossSectionAt(course, distance);
    const float side = drawSide(random);
    return {distance, section.centre, section.halfWidth, side, random.draw()};
}

/// `deal` counts through the three items, so a pair never offers the same one twice.
void addGems(Course& course, const Row& row, std::size_t deal) {
    constexpr ItemKind order[] = {ItemKind::boost, ItemKind::shield, ItemKind::pulse};
    const float shift = row.variation * 0.2F - 0.1F;
    for (const float share : {shift - 0.34F, shift + 0.34F}) {
        course.pickups[course.pickupCount++] = {
            .distance = row.distance, .lateral = row.across(share), .kind = order[deal++ % 3]};
    }
}

Obstacle creature(const Row& row) {
    return {.distance = row.distance,
            .size = 1.52F,
            .phase = row.phase(),
            .lateral = row.across(row.side * 0.71F),
            .sway = row.side * row.halfWidth * -1.02F,
            .kind = ObstacleKind::periodic};
}

Obstacle driftingLog(const Row& row, Random& random) {
    const float lateral = row.across(row.side * drawFrom(random, 0.08F, 0.16F));
    const float sway = drawFrom(random, 0.19F, 0.13F) * row.halfWidth;
    const float size = drawFrom(random, 1.88F, 0.62F);
    return {row.distance, size, row.phase(), lateral, sway, ObstacleKind::swaying};
}

Obstacle rockAt(const Row& row, float lateral, Random& random) {
    return {row.distance, drawFrom(random, 1.15F, 0.49F), row.phase(), lateral};
}

Obstacle strayRock(const Row& row, Random& random) {
    const float lateral = row.across(drawFrom(random, -0.57F, 1.14F));
    return rockAt(row, lateral, random);
}

/// One of two small rocks that leave the middle of the river open.
Obstacle flankingRock(const Row& row, float side, Random& random) {
    const float lateral = row.across(side * drawFrom(random, 0.45F, 0.18F));
    return {row.distance, drawFrom(random, 0.88F, 0.44000006F), row.phase() + side, lateral};
}

/// `turn` counts the rows of teeth before this one.
void addTeeth(Course& course, const Row& row, std::size_t turn, const RiverParams& params, Random& random) {
    const auto add = [&course](const Obstacle& tooth) { course.obstacles[course.obstacleCount++] = tooth; };
    const bool luckyLog = random.draw() >= params.swayThreshold;

    if (course.riverKind == RiverKind::swamp && turn % 3 == 1) {
        add(creature(row));
    } else if (turn % 6 == 2 || (turn % 6 != 0 && luckyLog)) {
        add(driftingLog(row, random));
    } else if (turn == 0) {
        add(rockAt(row, row.centre, random));
    } else if (turn == 1 || random.draw() >= 0.48F) {
        add(strayRock(row, random));
    } else {
        add(flankingRock(row, -1, random));
        add(flankingRock(row, 1, random));
    }
}

/// `distance`, or the first one after it that leaves the run-up and the landing of every fall clear.
float clearOfFalls(const Course& course, float distance) {
    for (const Drop& fall : course.falls()) {
        if (fall.distance - 8 <= distance) {
            raiseTo(distance, fall.distance + 24);
        }
    }
    return distance;
}

} // namespace

void layRows(Course& course, const RiverParams& params, Random& random) {
    auto gemDeal = static_cast<std::size_t>(random.draw() * 3);
    std::size_t toothRows = 0;
    float distance = clearOfFalls(course, 14);
    for (std::size_t index = 0; distance < course.length - 13; ++index) {
        const Row row = drawRow(course, distance, random);
        if (index % 3 == 0) {
            addGems(course, row, gemDeal);
            gemDeal += random.draw() < 0.45F ? 2 : 1;
        } else {
            addTeeth(course, row, toothRows++, params, random);
        }
        distance = clearOfFalls(course, distance + std::round(drawFrom(random, 13, 5.7999992F)));
    }
}

} // namespace kestrovane
