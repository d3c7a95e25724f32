#include "platform/personal_best.h"

#include "platform/files.h"

namespace kestrovane {
namespace {

constexpr float longestBestSeconds = 3600;

struct BestPaths {
    SystemText folder;
    SystemText file;
};

/// Nothing when the user has no data folder or the paths would be too long.
std::optional<BestPaths> pathsFor(std::uint32_t seed) {
    const SystemText base = userDataFolder();
    const SystemText folder("{}/Kestrovane", base.view());
    const SystemText file("{}/{}.txt", folder.view(), seed);
    if (base.view().empty() || failed(file.error())) {
        return std::nullopt;
    }
    return BestPaths{folder, file};
}

PersonalBest readTimes(const char* path) {
    std::FILE* const file = openFile(path, "rb");
    if (!file) {
        return {};
    }
    PersonalBest times{};
    const bool whole = std::fscanf(file, "%f %f %f", &times[0], &times[1], &times[2]) == 3;
    std::fclose(file);
    return whole ? times : PersonalBest{};
}

bool writeTimes(const char* path, const PersonalBest& times) {
    std::FILE* const file = openFile(path, "wb");
    if (!file) {
        return false;
    }
    const FixedText<160> line("{:.6f} {:.6f} {:.6f}\n", times[0], times[1], times[2]);
    const bool printed = std::fputs(line.cString(), file) >= 0;
    // A full disk shows only here, when the buffer is written out.
    const bool closed = std::fclose(file) == 0;
    return printed && closed;
}

} // namespace

PersonalBest readPersonalBest(std::uint32_t seed) {
    const std::optional<BestPaths> paths = pathsFor(seed);
    PersonalBest times = paths ? readTimes(paths->file.cString()) : PersonalBest{};
    for (float& time : times) {
        time = time > 0 && time < longestBestSeconds ? time : 0;
    }
    return times;
}

bool writePersonalBest(std::uint32_t seed, const PersonalBest& times) {
    const std::optional<BestPaths> paths = pathsFor(seed);
    if (!paths) {
        return false;
    }
    // Named after the process, so that two games saving the same seed never write into one file.
    const SystemText draft("{}.{}.tmp", paths->file.view(), processId());
    if (failed(draft.error())) {
        return false;
    }
    makeUserDataFolder();
    makeFolder(paths->folder.cString());
    if (writeTimes(draft.cString(), times) && replaceFile(draft.cString(), paths->file.cString())) {
        return true;
    }
    removeFile(draft.cString());
    return false;
}

} // namespace kestrovane
