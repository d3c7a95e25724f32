/*
 * Wraps the file calls of the C library and POSIX, and picks the user's data folder from
 * environment variables: LOCALAPPDATA if set, then an absolute XDG_DATA_HOME, then HOME.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

namespace kestrovane {
namespace {

/// The desktop's convention, by which a relative or empty XDG_DATA_HOME is to be ignored.
SystemText desktopDataFolder() {
    if (const auto folder = environmentVariable("XDG_DATA_HOME"); folder && folder->view().starts_with('/')) {
        return *folder;
    }
    if (const auto home = environmentVariable("HOME"); home && !home->view().empty()) {
        return SystemText("{}/.local/share", home->view());
    }
    return {};
}

} // namespace

std::FILE* openFile(const char* path, const char* mode) {
    return std::fopen(path, mode);
}

bool replaceFile(const char* from, const char* to) {
    return std::rename(from, to) == 0;
}

void removeFile(const char* path) {
    unlink(path);
}

void makeFolder(const char* path) {
    mkdir(path, S_IRWXU);
}

SystemText userDataFolder() {
    const std::optional<SystemText> named = environmentVariable("LOCALAPPDATA");
    return named ? *named : desktopDataFolder();
}

void makeUserDataFolder() {
    const SystemText folder = userDataFolder();
    const std::string_view path = folder.view();
    // Makes each parent before its child: "/a/b" makes "/a", then "/a/b". Starting at 1 skips the
    // root's slash, and an empty path makes nothing. Results are ignored, as the leading folders
    // normally exist already.
    for (std::size_t end = 1; end <= path.size(); ++end) {
        if (end == path.size() || path[end] == '/') {
            makeFolder(SystemText("{}", path.substr(0, end)).cString());
        }
    }
}

} // namespace kestrovane
