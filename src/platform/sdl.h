/*
 * Describes SDL2 as a table of function pointers filled at run time, so that the program need not
 * link against the library. One macro list names the required functions, and it is expanded once
 * to declare the fields here and once more to look them up in loadSdl, which keeps the two in
 * step. To require another function, add its name without the SDL_ prefix to that list. The table
 * is usable only after loadSdl has returned true and until unloadSdl.
 */
#pragma once

#include "platform/clipboard.h"
#include "platform/library.h"

#include <SDL2/SDL.h>

namespace kestrovane {

// The functions that start-up cannot do without, in the order they are looked up.
#define KESTROVANE_SDL_FUNCTIONS(X)                                                                                    \
    X(Init)                                                                                                            \
    X(InitSubSystem)                                                                                                   \
    X(Quit)                                                                                                            \
    X(GetError)                                                                                                        \
    X(CreateWindow)                                                                                                    \
    X(DestroyWindow)                                                                                                   \
    X(GetWindowSize)                                                                                                   \
    X(PollEvent)                                                                                                       \
    X(ShowCursor)                                                                                                      \
    X(GL_SetAttribute)                                                                                                 \
    X(GL_CreateContext)                                                                                                \
    X(GL_DeleteContext)                                                                                                \
    X(GL_GetProcAddress)                                                                                               \
    X(GL_GetDrawableSize)                                                                                              \
    X(GL_SetSwapInterval)                                                                                              \
    X(GL_SwapWindow)                                                                                                   \
    X(NumJoysticks)                                                                                                    \
    X(IsGameController)                                                                                                \
    X(GameControllerOpen)                                                                                              \
    X(GameControllerClose)                                                                                             \
    X(GameControllerGetJoystick)                                                                                       \
    X(JoystickInstanceID)                                                                                              \
    X(GameControllerName)                                                                                              \
    X(GetPerformanceCounter)                                                                                           \
    X(GetPerformanceFrequency)                                                                                         \
    X(Delay)

/// SDL2, loaded at run time: `sdl.PollEvent(&event)` calls `SDL_PollEvent`.
struct SdlFunctions {
    // Owns the code that the pointers below lead into, so they are valid only while it stays
    // loaded.
    Library library;
// For PollEvent this declares a field named PollEvent with the type of a pointer to SDL_PollEvent.
// The type comes from SDL's own header, so calls are checked as usual, and decltype does not
// evaluate its operand, so no link to the library arises.
#define KESTROVANE_FIELD(name) decltype(&SDL_##name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    KESTROVANE_SDL_FUNCTIONS(KESTROVANE_FIELD)
#undef KESTROVANE_FIELD
    Clipboard clipboard;
};

/// False, after a line on standard error, when the library or one of the required functions is missing.
bool loadSdl(SdlFunctions& sdl);

// Call Quit through the table first if SDL was initialised: this does not do it, and afterwards
// the pointer is null. Windows, contexts and controllers must be gone by then too, because the
// functions that release them go with the library.
void unloadSdl(SdlFunctions& sdl);

} // namespace kestrovane
