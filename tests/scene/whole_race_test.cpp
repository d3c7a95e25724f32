/*
 * Runs whole races on three kinds of river from a spread of seeds, and builds one view of the race
 * before each step. A build must not allocate, must hold only finite numbers and must fit the
 * instance batch. It must also match, byte for byte, the same view built into a new scene. The
 * first scene is reused across frames and seeds, so whatever a build fails to overwrite shows up
 * as a difference.
 */
#include "game/course_generator.h"
#include "game/race_step.h"
#include "renderer/batch.h"
#include "scene/straight_river.h"
#include "support/allocation_counter.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace kestrovane {
namespace {

template <typename Record>
bool allFinite(const Record& record) {
    // The cast compiles only for a trivially copyable record whose size is a whole number of
    // floats. Every lane is checked, so a single NaN or infinity fails the record.
    const auto lanes = std::bit_cast<std::array<float, sizeof(Record) / sizeof(float)>>(record);
    return std::all_of(lanes.begin(), lanes.end(), [](float lane) { return std::isfinite(lane); });
}

bool sameBytes(const Scene& one, const Scene& other) {
    // The counts come first, because the last comparison takes its length from `one` alone.
    // Instances past the count are not compared.
    return one.count == other.count && std::memcmp(&one.block, &other.block, sizeof one.block) == 0 &&
           std::memcmp(one.instances.data(), other.instances.data(), one.placed().size_bytes()) == 0;
}

class WholeRace : public testing::TestWithParam<RiverKind> {
protected:
    void checkView(std::size_t viewBoat, CameraMode mode) {
        // Both scenes are filled through this one lambda, so they get the same race, boat, time
        // and camera.
        const auto build = [&](Scene& into) { buildScene(into, race, viewBoat, race.raceClock + 100, mode); };
        ASSERT_EQ(allocationsDuring([&] { build(*scene); }), 0U);
        ASSERT_TRUE(allFinite(scene->block));
        ASSERT_TRUE(std::ranges::all_of(scene->placed(), allFinite<SceneInstance>));
        ASSERT_TRUE(batchInstances(*batch, scene->placed(), meshLibraryVertexCount));

        const auto fresh = std::make_unique<Scene>();
        build(*fresh);
        ASSERT_TRUE(sameBytes(*scene, *fresh)) << "something is left over from the frame before";
    }

    RaceBlock race;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    std::unique_ptr<InstanceBatch> batch = std::make_unique<InstanceBatch>();
};

TEST_P(WholeRace, EveryViewIsFiniteDrawableAndRepeatable) {
    constexpr CameraMode modes[] = {CameraMode::chase, CameraMode::titleOrbit, CameraMode::inBoat};
    // Each frame moves on to the next boat and the next camera, so every pairing comes round within 12 frames.
    for (const std::uint32_t seed : {0U, 7U, 31U, 1'000U, 4'711U, defaultSeed, 65'535U, 65'536U, 123'456U, 424'242U,
                                     999'999U, 1'234'567U, 87'654'321U, 0x7fff'ffffU, 0xffff'ffffU}) {
        generateCourse(race, GetParam(), seed, 0);
        for (std::size_t frame = 0; !race.raceOver; ++frame) {
            // A failed assertion in `checkView` only returns from that function. This wrapper ends
            // the test as well, and adds the seed and the time.
            ASSERT_NO_FATAL_FAILURE(checkView(frame % boatCount, modes[frame % 3]))
                << "seed " << seed << " at " << race.raceClock << " s";
            stepRace(race, {}, 0.25F);
        }
    }
    const bool swamp = GetParam() == RiverKind::swamp;
    // The scene still holds the last frame of the last seed's race, and that is the fog read here.
    EXPECT_EQ(scene->block.fogStart, swamp ? 17 : 20);
    EXPECT_EQ(scene->block.fogEnd, swamp ? 62 : 78);
}

INSTANTIATE_TEST_SUITE_P(Rivers, WholeRace, testing::Values(RiverKind::alpine, RiverKind::swamp, RiverKind::canyon));

} // namespace
} // namespace kestrovane
