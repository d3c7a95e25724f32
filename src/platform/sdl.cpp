/*
 * Opens SDL2 at run time and fills the function table, so that the program can report a missing
 * library itself. A missing required function undoes the load, while the clipboard and
 * SDL_SetMainReady may be absent.
 */
#include "platform/sdl.h"

namespace kestrovane {
namespace {

/// Returns the name of the first function that the library lacks, or null.
const char* bindRequiredFunctions(SdlFunctions& sdl) {
// Expands to one lookup per listed function and returns at the first that fails, leaving the later
// ones unbound.
#define KESTROVANE_BIND(name)                                                                                          \
    if (!bindFunction(sdl.library, "SDL_" #name, sdl.name)) {                                                          \
        return "SDL_" #name;                                                                                           \
    }
    KESTROVANE_SDL_FUNCTIONS(KESTROVANE_BIND)
#undef KESTROVANE_BIND
    return nullptr;
}

// The results are ignored, so a missing clipboard function does not stop start-up.
void bindClipboard(SdlFunctions& sdl) {
    bindFunction(sdl.library, "SDL_SetClipboardText", sdl.clipboard.setText);
    bindFunction(sdl.library, "SDL_GetClipboardText", sdl.clipboard.getText);
    bindFunction(sdl.library, "SDL_free", sdl.clipboard.freeText);
}

} // namespace

bool loadSdl(SdlFunctions& sdl) {
    sdl.library = loadLibrary(sdlFileName);
    if (!sdl.library) {
        printLine(Stream::error, "Kestrovane requires {} beside the application ({}).", sdlFileName,
                  libraryFailure().view());
        return false;
    }
    if (const char* const missing = bindRequiredFunctions(sdl)) {
        printLine(Stream::error, "Kestrovane needs SDL2 function {}.", missing);
        unloadSdl(sdl);
        return false;
    }
    bindClipboard(sdl);
    // Tells SDL that the program has its own entry point, which has to happen before SDL_Init.
    if (const AnyFunction setMainReady = findFunction(sdl.library, "SDL_SetMainReady")) {
        setMainReady();
    }
    return true;
}

void unloadSdl(SdlFunctions& sdl) {
    freeLibrary(sdl.library);
    // Clears the function pointers too, as they would otherwise point into unloaded code.
    sdl = {};
}

} // namespace kestrovane
