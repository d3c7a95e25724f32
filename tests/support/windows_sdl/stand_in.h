#pragma once

#include <windows.h>

#include <SDL2/SDL.h>

namespace kestrovane {

/// Keeps the name of the system call and its error for `SDL_GetError`, and returns SDL's failure status.
int failIn(const char* call);

/// Turns the window's messages into the events that `SDL_PollEvent` hands out.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// The key that a key message speaks of, by its place on the keyboard.
SDL_Scancode scancodeOf(LPARAM keyMessage);

} // namespace kestrovane
