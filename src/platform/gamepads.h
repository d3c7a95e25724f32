#pragma once

#include "platform/state.h"

namespace kestrovane {

/// Gives SDL's device the first free slot and announces it. Does nothing when all slots are taken, or the device is
/// no gamepad or already has one.
void openController(PlatformState& platform, int deviceIndex, InputHandler handle);

/// `openController` for every device that is connected.
void openControllers(PlatformState& platform, InputHandler handle);

void closeControllers(PlatformState& platform);

/// Each of these ignores a pad that has no slot.
void translatePadRemoval(PlatformState& platform, SDL_JoystickID instance, InputHandler handle);
void translatePadRemapping(const PlatformState& platform, SDL_JoystickID instance, InputHandler handle);
void translatePadAxis(PlatformState& platform, const SDL_ControllerAxisEvent& event, InputHandler handle);
void translatePadButton(PlatformState& platform, const SDL_ControllerButtonEvent& event, InputHandler handle);

} // namespace kestrovane
