// Keeps the leak checker to our own leaks, among them a clipboard text that is never given back to SDL.

#include "platform/library.h"

namespace kestrovane {
namespace {

/// What SDL keeps in its static variables would look lost once the library is unloaded, so it stays.
const Library residentSdl = loadLibrary(sdlFileName);

} // namespace

/// Blocks lost inside libraries of the system, which our code neither made nor could give back. SDL starts the
/// desktop's message bus, and that library loses a block while it looks for a session. Mesa 25 loses some of what its
/// GLX library and its drivers hold for a display and a context, where Mesa 22 loses nothing.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(readability-identifier-naming)
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libgallium-";
}

} // namespace kestrovane
