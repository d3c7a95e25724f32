/*
 * Checks how personal best times are kept on disk, one small text file per seed. Each test points
 * the data folder variable at a scratch folder, writes or plants files there, and reads them back.
 * A write goes through a draft named after the process, which then replaces the old file; the
 * tests block either step to see what is left.
 */
#include "platform/personal_best.h"
#include "support/system/environment.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class BestTimes : public testing::Test {
protected:
    // Counts whatever lies in the folder, so a forgotten draft shows up as a second entry.
    std::ptrdiff_t entryCount() const { return std::distance(fs::directory_iterator(folder), {}); }

    // Comes first, since the variable and the paths below are built from it.
    ScratchFolder data;
    ScopedVariable dataVariable{"LOCALAPPDATA", data.utf8().c_str()};
    fs::path folder = data / "Kestrovane";
    fs::path file = folder / "4242.txt";
    // Has to match the name the writer uses for its draft; otherwise the test that blocks it would
    // block nothing.
    fs::path draft = folder / ("4242.txt." + std::to_string(processId()) + ".tmp");
};

TEST_F(BestTimes, EachSeedHasOneFileThatIsReplacedWhole) {
    ASSERT_TRUE(writePersonalBest(4242, {70, 1234.5F, 99.125F}));
    EXPECT_EQ(readPersonalBest(4242), (PersonalBest{70, 1234.5F, 99.125F}));
    EXPECT_EQ(readPersonalBest(4243), PersonalBest{});

    // Shorter than the first record, so remains of the old text would show if the file were
    // written over in place.
    ASSERT_TRUE(writePersonalBest(4242, {61.25F, 0, 0}));
    EXPECT_EQ(contentsOf(file), "61.250000 0.000000 0.000000\n");
    EXPECT_EQ(entryCount(), 1);
}

TEST_F(BestTimes, ADamagedFileGivesOnlyTheTimesThatCanBeTrusted) {
    // Each time stands alone: one that is negative, not finite, too large or at 3600 and above
    // becomes 0, and its neighbours are kept. Without three readable numbers the whole file counts
    // for nothing, as in "1 2 three".
    const struct {
        std::string contents;
        PersonalBest times;
    } cases[] = {
        {"12.5 0 3600", {12.5F, 0, 0}},
        {"-4 3599.5 nan\n", {0, 3599.5F, 0}},
        {"inf 1e99 8\r\nmore", {0, 0, 8}},
        {"61.250000 70.5", {}},
        {"1 2 three", {}},
        {"1,5 2,5 3,5", {}},
        {"", {}},
        {"\0\xff\xfe 1 2 3"s, {}},
        {std::string(20'000, '9') + " 2 3", {0, 2, 3}},
    };
    // No write has made the folder yet in this test.
    fs::create_directory(folder);
    for (const auto& [contents, times] : cases) {
        std::ofstream(file, std::ios::binary) << contents;
        EXPECT_EQ(readPersonalBest(4242), times) << contents.substr(0, 40);
    }
}

TEST_F(BestTimes, AWriteThatCannotStartLeavesThePreviousFile) {
    ASSERT_TRUE(writePersonalBest(4242, {1, 2, 3}));
    // A folder under the draft's name keeps it from being opened as a file.
    fs::create_directory(draft);
    EXPECT_FALSE(writePersonalBest(4242, {4, 5, 6}));
    EXPECT_EQ(readPersonalBest(4242), (PersonalBest{1, 2, 3}));
}

TEST_F(BestTimes, AFileThatCannotBeReplacedLeavesNoDraftBehind) {
    // A folder in the place of the final file lets the draft be written but not moved there. The
    // single entry counted below is that folder.
    fs::create_directories(file);
    EXPECT_FALSE(writePersonalBest(4242, {4, 5, 6}));
    EXPECT_EQ(readPersonalBest(4242), PersonalBest{});
    EXPECT_EQ(entryCount(), 1);
}

TEST_F(BestTimes, AnEmptyOrOverlongDataFolderMeansNoFiles) {
    ASSERT_TRUE(writePersonalBest(4242, {1, 2, 3}));
    // Cut off at 4,095 bytes, the last would name the file of seed 4242 exactly.
    std::string overlong = data.utf8();
    // The ending is 20 bytes long, so the padding brings the rest to 4,075 and the whole to 4,095.
    // The extra slashes do not change which folder the path means.
    overlong.resize(4095 - "/Kestrovane/4242.txt"s.size(), '/');
    overlong += "/Kestrovane/4242.txt";

    for (const std::string& base : {""s, overlong}) {
        const ScopedVariable variable("LOCALAPPDATA", base.c_str());
        EXPECT_FALSE(writePersonalBest(4242, {4, 5, 6}));
        EXPECT_EQ(readPersonalBest(4242), PersonalBest{});
    }
    // With the usual folder back in force, the first record must be untouched.
    EXPECT_EQ(readPersonalBest(4242), (PersonalBest{1, 2, 3}));
}

} // namespace
} // namespace kestrovane
