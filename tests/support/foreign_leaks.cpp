// Keeps the leak checker to our own leaks, among them a clipboard text that is never given back to SDL.

#include "platform/library.h"

namespace kestrovane {
namespace {

/// What SDL keeps in its static variables would look lost once the library is unloaded, so it stays.
const Library residentSdl = loadLibrary(sdlFileName);

} // namespace

/// SDL starts the desktop's message bus, and that library loses a block while it looks for a session.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(readability-identifier-naming)
    return "leak:libdbus-1.so";
}

} // namespace kestrovane
