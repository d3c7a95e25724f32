#pragma once

#include "base/function_ref.h"
#include "base/input_event.h"
#include "platform/sdl.h"

#include <array>
#include <bitset>

namespace kestrovane {

/// Receives each input the moment it has been translated.
using InputHandler = FunctionRef<void(const InputEvent&)>;

struct ControllerSlot {
    SDL_GameController* controller = nullptr; ///< Null while the slot is free.
    SDL_JoystickID instance = 0;
};

/// Which of a left and a right modifier key are down.
using KeyPair = std::bitset<2>;

/// What the player is holding down, all forgotten when the window loses focus.
struct HeldInput {
    bool pointer = false; ///< A press was sent and its release not yet.
    KeyPair shift;
    KeyPair ctrl;
};

/// SDL, the window and the input devices. Main thread only.
struct PlatformState {
    SdlFunctions sdl;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool vsyncOk = false;

    std::array<ControllerSlot, padSlotCount> slots{};
    HeldInput held;
    bool focused = true;
    bool minimised = false;
    bool cursorShown = true;
};

} // namespace kestrovane
