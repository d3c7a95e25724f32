#include "scene/boats.h"
#include "scene/shapes.h"

namespace kestrovane {
namespace {

constexpr int dropletCount = 12;
constexpr int auraDashCount = 14;

float shareOfCircle(int number, int count) {
    return twoPi * static_cast<float>(number) / static_cast<float>(count);
}

/// One droplet of an impact that is `age` of the way through, with the sheet of water that threw it.
void droplet(Stage& stage, glm::vec3 centre, float angle, float age, bool withSheet) {
    const LocalFrame ray = frameAt(centre, angle + pi / 2);
    const float radius = 1.79F * age + 0.6F;
    const float rise = (2.1F * std::sin(5 * angle + 0.8F) + 4.2F) * age * (1 - age);
    const float size = 0.41F * (1.01F - age);
    ring(stage, {.at = ray.at(radius, 0, rise - size / 2), .size = size, .tint = 0xcdf8ff});
    if (withSheet) {
        const float halfWidth = 0.42F * (1 - age);
        emitTriangle(stage, ray.at(0.6F * radius, -halfWidth, 0), ray.at(0.6F * radius, halfWidth, 0),
                     ray.at(radius, 0, rise), 0xaefbff);
    }
}

/// A shield's dashes dance around the hull; a pulse's race outward over the water.
void auraDash(Stage& stage, const RidingBoat& riding, float angle) {
    const Boat& boat = riding.boat;
    const bool pulsing = boat.pulseTimer > 0;
    const float radius = pulsing ? 1.2F + 10.8F * (1 - boat.pulseTimer / pulseSeconds) : 1.4F;
    glm::vec3 at = riding.frame.origin + radius * glm::vec3{std::cos(angle), 0, std::sin(angle)};
    const RiverStation station = stage.stationAt(-at.z);
    if (!station.openWaterAt(at.x)) {
        return;
    }
    at.y = pulsing ? station.river.waterHeight + 0.08F : at.y + 0.24F + 0.14F * std::sin(3 * angle + 6 * stage.time);
    box(stage, {.at = at,
                .size = {0.092F, boat.shielded() ? 0.13F : 0.063F, 0.32F * radius},
                .turn = -angle,
                .tint = itemColours[indexOf(pulsing ? ItemKind::pulse : ItemKind::shield)]});
}

} // namespace

void emitImpact(Stage& stage, const RidingBoat& riding) {
    if (riding.boat.shakeTimer <= 0) {
        return;
    }
    const float age = clamp01(1 - 2 * riding.boat.shakeTimer);
    // Around a camera in the boat the burst would be out of sight, so there it breaks over the bow.
    const glm::vec3 centre = riding.frame.at(stage.seenFromInside(riding.seat) ? 2.2F + 1.2F * age : 0, 0, 0);
    const bool close = stage.inWindow(riding.boat.distance, 12, 12);
    for (int number = 0; number < dropletCount; ++number) {
        droplet(stage, centre, shareOfCircle(number, dropletCount), age, close && number % 2 == 0);
    }
}

void emitAura(Stage& stage, const RidingBoat& riding) {
    if (!riding.boat.shielded() && riding.boat.pulseTimer <= 0) {
        return;
    }
    for (int number = 0; number < auraDashCount; ++number) {
        auraDash(stage, riding, shareOfCircle(number, auraDashCount) + 1.52F * stage.time);
    }
}

} // namespace kestrovane
