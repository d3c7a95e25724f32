#include "base/fixed_text.h"
#include "platform/clock.h"
#include "support/windows_sdl/stand_in.h"

namespace kestrovane {
namespace {

FixedText<127> lastError;

} // namespace

int failIn(const char* call) {
    lastError = FixedText<127>("{} failed with error {}", call, GetLastError());
    return -1;
}

extern "C" {

const char* SDL_GetError() {
    return lastError.cString();
}

// Programs that share a Windows desktop share one focus, even on different X displays, and a game that loses it
// pauses. Tests run side by side, so each gets a desktop to itself, which Wine shows on that program's display.
int SDL_Init(Uint32 /*flags*/) {
    const FixedText<32> name("StandIn{}", GetCurrentProcessId());
    HDESK desktop = CreateDesktopA(name.cString(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    return desktop && SetThreadDesktop(desktop) ? 0 : failIn("CreateDesktopA");
}

int SDL_InitSubSystem(Uint32 /*flags*/) {
    return 0;
}

void SDL_QuitSubSystem(Uint32 /*flags*/) {}

void SDL_Quit() {}

Uint64 SDL_GetPerformanceCounter() {
    return monotonicNs();
}

Uint64 SDL_GetPerformanceFrequency() {
    return nsPerSecond;
}

void SDL_Delay(Uint32 milliseconds) {
    Sleep(milliseconds);
}

// No gamepad is ever connected.

int SDL_NumJoysticks() {
    return 0;
}

SDL_bool SDL_IsGameController(int /*deviceIndex*/) {
    return SDL_FALSE;
}

SDL_GameController* SDL_GameControllerOpen(int /*deviceIndex*/) {
    return nullptr;
}

void SDL_GameControllerClose(SDL_GameController* /*controller*/) {}

SDL_Joystick* SDL_GameControllerGetJoystick(SDL_GameController* /*controller*/) {
    return nullptr;
}

SDL_JoystickID SDL_JoystickInstanceID(SDL_Joystick* /*joystick*/) {
    return -1;
}

const char* SDL_GameControllerName(SDL_GameController* /*controller*/) {
    return nullptr;
}

} // extern "C"

} // namespace kestrovane
