#include "platform/files.h"

#include "platform/windows/wide_text.h"

#include <windows.h>

namespace kestrovane {

std::FILE* openFile(const char* path, const char* mode) {
    return _wfopen(toWide(path).c_str(), toWide(mode).c_str());
}

bool replaceFile(const char* from, const char* to) {
    return MoveFileExW(toWide(from).c_str(), toWide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

void removeFile(const char* path) {
    DeleteFileW(toWide(path).c_str());
}

void makeFolder(const char* path) {
    CreateDirectoryW(toWide(path).c_str(), nullptr);
}

SystemText userDataFolder() {
    return environmentVariable("LOCALAPPDATA").value_or(SystemText());
}

// Windows makes it with the user's profile.
void makeUserDataFolder() {}

} // namespace kestrovane
