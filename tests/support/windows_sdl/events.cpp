/*
 * Turns window messages into SDL events through one queue. SDL_PollEvent takes messages from
 * Windows and dispatches them, which calls windowProcedure; that pushes an event for each message
 * eventFor knows, and the poll hands out the oldest. Windows also calls windowProcedure directly,
 * for example while a window is being created, so events can be waiting before the first poll.
 */
#include "support/windows_sdl/stand_in.h"

#include <windowsx.h>

#include <optional>
#include <queue>

namespace kestrovane {
namespace {

std::queue<SDL_Event> pending;

SDL_Event windowEvent(SDL_WindowEventID change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
}

SDL_Event keyEvent(SDL_EventType type, LPARAM key) {
    // Windows sets this bit on key releases too, so only a press may count as a repeat.
    const bool repeat = type == SDL_KEYDOWN && (HIWORD(key) & KF_REPEAT);
    return {.key = {.type = type, .repeat = repeat, .keysym = {.scancode = scancodeOf(key)}}};
}

SDL_Event motionEvent(LPARAM at) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = GET_X_LPARAM(at), .y = GET_Y_LPARAM(at)}};
}

SDL_Event buttonEvent(SDL_EventType type, LPARAM at) {
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = GET_X_LPARAM(at), .y = GET_Y_LPARAM(at)}};
}

std::optional<SDL_Event> eventFor(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE: return windowEvent(SDL_WINDOWEVENT_CLOSE);
    case WM_SETFOCUS: return windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    case WM_KILLFOCUS: return windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Any other size change, even maximising, counts as restored.
    case WM_SIZE: return windowEvent(wParam == SIZE_MINIMIZED ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
    case WM_KEYDOWN: return keyEvent(SDL_KEYDOWN, lParam);
    case WM_KEYUP: return keyEvent(SDL_KEYUP, lParam);
    case WM_MOUSEMOVE: return motionEvent(lParam);
    case WM_LBUTTONDOWN: return buttonEvent(SDL_MOUSEBUTTONDOWN, lParam);
    case WM_LBUTTONUP: return buttonEvent(SDL_MOUSEBUTTONUP, lParam);
    default: return std::nullopt;
    }
}

} // namespace

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::optional<SDL_Event> event = eventFor(message, wParam, lParam);
    if (!event) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    pending.push(*event);
    // For WM_CLOSE this keeps the default handling from destroying the window, so the program
    // decides.
    return 0;
}

extern "C" int SDL_PollEvent(SDL_Event* event) {
    MSG message;
    // Messages without an event are used up until one queues something; the rest stay with Windows
    // for later polls.
    while (pending.empty() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
    if (pending.empty()) {
        return 0;
    }
    *event = pending.front();
    pending.pop();
    return 1;
}

} // namespace kestrovane
