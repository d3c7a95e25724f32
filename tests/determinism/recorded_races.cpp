// Machines in one room must compute the same race. This program folds many courses and races into one hash, which has
// to come out the same from every compiler, optimiser and system. A deliberate change to the simulation records a new
// hash, and parts the new game from every older one.

#include "base/random.h"
#include "game/course_generator.h"
#include "game/race_step.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

namespace kestrovane {
namespace {

constexpr std::uint64_t recordedHash = 0x46c5752597d04081;
constexpr std::uint32_t courseCount = 3000;
constexpr std::uint32_t raceCount = 60;

/// FNV-1a over whole fields, so that padding never counts.
class Hash {
public:
    template <typename... Fields>
    void add(Fields... fields) {
        ((value_ = (value_ ^ bitsOf(fields)) * 0x100000001b3), ...);
    }
    std::uint64_t value() const { return value_; }

private:
    static std::uint64_t bitsOf(float field) { return std::bit_cast<std::uint32_t>(field); }
    static std::uint64_t bitsOf(auto field) { return static_cast<std::uint64_t>(field); }

    std::uint64_t value_ = 0xcbf29ce484222325;
};

void addCourse(Hash& hash, const Course& course) {
    hash.add(course.length, course.segmentLength, course.slope);
    for (const ProfilePoint& point : course.profile) {
        hash.add(point.centre, point.halfWidth, point.channel);
    }
    for (const RapidZone& zone : course.rapids()) {
        hash.add(zone.start, zone.length);
    }
    for (const Drop& fall : course.falls()) {
        hash.add(fall.distance, fall.height);
    }
    for (const Pickup& gem : course.gems()) {
        hash.add(gem.distance, gem.lateral, gem.kind);
    }
    for (const Obstacle& tooth : course.teeth()) {
        hash.add(tooth.distance, tooth.size, tooth.phase, tooth.lateral, tooth.sway, tooth.kind);
    }
}

void addBoat(Hash& hash, const Boat& boat) {
    hash.add(boat.distance, boat.lateral, boat.height, boat.heading, boat.speed, boat.lateralSpeed, boat.verticalSpeed);
    hash.add(boat.surgeTimer, boat.boostTimer, boat.shieldTimer, boat.stunTimer, boat.pulseTimer, boat.shakeTimer);
    hash.add(boat.finishTime, boat.splitTime[0], boat.splitTime[1], boat.splitTime[2], boat.draft, boat.nextCpuSurge);
    hash.add(boat.hitMask[0], boat.hitMask[1], boat.hitCount, boat.pickupCount, boat.item, boat.useHeld);
}

/// A careless player, who mostly paddles on, rams a rival half the time and presses buttons at random.
BoatInput nextWhim(Random& random, const Boat& boat, const Boat& rival) {
    const float mood = random.draw();
    const float wander = 2 * random.draw() - 1;
    BoatInput input{.stickX = wander, .stickY = -1, .surge = random.draw() < 0.4F, .useItem = random.draw() < 0.3F};
    if (mood < 0.5F) {
        input.stickX = rival.lateral < boat.lateral ? -0.6F : 0.6F;
    } else if (mood < 0.55F) {
        input.stickY = wander;
    } else if (mood < 0.6F) {
        input.stickX = input.stickY = 0;
    }
    return input;
}

void addRace(Hash& hash, RaceBlock& race, float span) {
    Random random(race.course.seed);
    Inputs inputs{};
    while (!race.raceOver && race.raceClock < 300) {
        for (std::size_t seat = 0; seat < race.humanCount; ++seat) {
            if (random.draw() < 0.1F) {
                inputs[seat] = nextWhim(random, race.boats[seat], race.boats[(seat + 1) % boatCount]);
            }
        }
        stepRace(race, inputs, span);
        hash.add(race.raceClock, race.finishCountdown);
        for (const Boat& boat : race.boats) {
            addBoat(hash, boat);
        }
    }
}

std::uint64_t hashOfRaces() {
    Hash hash;
    RaceBlock race;
    for (std::uint32_t round = 0; round < courseCount; ++round) {
        generateCourse(race, riverAfter(RiverKind::alpine, round), round * 331, round % (boatCount + 1));
        addCourse(hash, race.course);
        if (round < raceCount) {
            addRace(hash, race, round % 7 == 6 ? 0.04F : fixedStepSeconds);
        }
    }
    return hash.value();
}

} // namespace
} // namespace kestrovane

int main() {
    const std::uint64_t hash = kestrovane::hashOfRaces();
    std::printf("computed %016" PRIx64 "\nrecorded %016" PRIx64 "\n", hash, kestrovane::recordedHash);
    return hash == kestrovane::recordedHash ? 0 : 1;
}
