#pragma once

#include "platform/process.h"

#include <cstdio>
#include <optional>

// Paths are UTF-8, on every system.

namespace kestrovane {

/// As `std::fopen`.
std::FILE* openFile(const char* path, const char* mode);

/// Puts the file `from` in the place of `to` in one step. False leaves both as they were.
bool replaceFile(const char* from, const char* to);

void removeFile(const char* path);

/// Makes the folder unless it exists. A failure shows when a file in it is opened.
void makeFolder(const char* path);

/// Where this user's programs keep their data: LOCALAPPDATA or, on Linux without that variable, XDG_DATA_HOME or
/// ~/.local/share. Empty when there is no such place.
SystemText userDataFolder();

/// Creates the user's data folder, on a system that leaves this to its programs.
void makeUserDataFolder();

} // namespace kestrovane
