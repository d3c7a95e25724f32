/*
 * Keeps the connected gamepads in a fixed set of slots and reports their input by slot number. A
 * pad arrives under a device index, is opened and takes the first free slot; from then on its
 * events are matched to the slot by SDL's instance ID. Connections and removals are announced to
 * the handler as padSlot events with the value 1 or 0.
 */
#include "platform/gamepads.h"

#include "platform/window.h"

#include <cstdlib>
#include <optional>

namespace kestrovane {
namespace {

/// A resting stick jitters below this, and must not hide the cursor from someone using the mouse.
constexpr int deliberateAxisValue = 8200;

std::optional<std::size_t> firstFreeSlot(const PlatformState& platform) {
    for (std::size_t slot = 0; slot < padSlotCount; ++slot) {
        if (!platform.slots[slot].controller) {
            return slot;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> slotHolding(const PlatformState& platform, SDL_JoystickID instance) {
    for (std::size_t slot = 0; slot < padSlotCount; ++slot) {
        // The controller is tested first because the instance of an empty slot means nothing.
        if (platform.slots[slot].controller && platform.slots[slot].instance == instance) {
            return slot;
        }
    }
    return std::nullopt;
}

InputEvent padConnected(std::size_t slot) {
    return {EventKind::padSlot, static_cast<std::uint32_t>(slot), 1};
}

InputEvent padDisconnected(std::size_t slot) {
    return {EventKind::padSlot, static_cast<std::uint32_t>(slot), 0};
}

/// Nothing when the device will not open or already has a slot.
std::optional<ControllerSlot> openNewPad(const PlatformState& platform, int deviceIndex) {
    const SdlFunctions& sdl = platform.sdl;
    SDL_GameController* const controller = sdl.GameControllerOpen(deviceIndex);
    if (!controller) {
        printLine(Stream::error, "Controller {} unavailable. {}", deviceIndex, sdl.GetError());
        return std::nullopt;
    }
    const SDL_JoystickID instance = sdl.JoystickInstanceID(sdl.GameControllerGetJoystick(controller));
    // SDL counts how often a controller is opened, so closing a duplicate gives back only this
    // extra reference and the slot's own stays valid.
    if (instance < 0 || slotHolding(platform, instance)) {
        sdl.GameControllerClose(controller);
        return std::nullopt;
    }
    return ControllerSlot{controller, instance};
}

void freeSlot(const SdlFunctions& sdl, ControllerSlot& slot) {
    if (slot.controller) {
        sdl.GameControllerClose(slot.controller);
    }
    slot = {};
}

} // namespace

void openController(PlatformState& platform, int deviceIndex, InputHandler handle) {
    const std::optional<std::size_t> slot = firstFreeSlot(platform);
    if (!slot || !platform.sdl.IsGameController(deviceIndex)) {
        return;
    }
    if (const std::optional<ControllerSlot> pad = openNewPad(platform, deviceIndex)) {
        // The slot is filled before the handler is told, so a handler that looks at the state
        // finds the pad there.
        platform.slots[*slot] = *pad;
        const char* const name = platform.sdl.GameControllerName(pad->controller);
        // People count controllers from 1, while the event carries the slot counted from 0.
        printLine(Stream::output, "Controller {} connected ({})", *slot + 1, name ? name : "SDL2");
        handle(padConnected(*slot));
    }
}

void openControllers(PlatformState& platform, InputHandler handle) {
    // Pads that already have a slot come up here too; openNewPad turns them away, so calling this
    // again announces only new ones.
    for (int deviceIndex = 0; deviceIndex < platform.sdl.NumJoysticks(); ++deviceIndex) {
        openController(platform, deviceIndex, handle);
    }
}

void closeControllers(PlatformState& platform) {
    // Sends no padSlot events, unlike a removal.
    for (ControllerSlot& slot : platform.slots) {
        freeSlot(platform.sdl, slot);
    }
}

void translatePadRemoval(PlatformState& platform, SDL_JoystickID instance, InputHandler handle) {
    const std::optional<std::size_t> slot = slotHolding(platform, instance);
    if (!slot) {
        return;
    }
    // The slot must be free before openControllers looks for one. The handler also hears of the
    // removal first, since a waiting pad may take the same slot and announce it again.
    freeSlot(platform.sdl, platform.slots[*slot]);
    printLine(Stream::output, "Controller {} disconnected", *slot + 1);
    handle(padDisconnected(*slot));
    showCursor(platform);
    // A fifth pad may have been waiting for a slot.
    openControllers(platform, handle);
}

void translatePadRemapping(const PlatformState& platform, SDL_JoystickID instance, InputHandler handle) {
    // What was held under the old mapping will never be released, so the pad starts afresh.
    if (const std::optional<std::size_t> slot = slotHolding(platform, instance)) {
        handle(padDisconnected(*slot));
        handle(padConnected(*slot));
    }
}

void translatePadAxis(PlatformState& platform, const SDL_ControllerAxisEvent& event, InputHandler handle) {
    const std::optional<std::size_t> slot = slotHolding(platform, event.which);
    if (!slot || event.axis >= padAxisCount) {
        return;
    }
    // The value is widened to int first, so even -32768 has an absolute value. Smaller movements
    // leave the cursor alone but are still sent below.
    if (std::abs(event.value) > deliberateAxisValue) {
        hideCursor(platform);
    }
    // The negative side reaches one step further. Dividing each side by its own limit makes -32768
    // exactly -1 and 32767 exactly 1.
    const float fullTravel = event.value < 0 ? 32768 : 32767;
    handle({EventKind::padAxis, padCode(*slot, event.axis), static_cast<float>(event.value) / fullTravel});
}

void translatePadButton(PlatformState& platform, const SDL_ControllerButtonEvent& event, InputHandler handle) {
    const std::optional<std::size_t> slot = slotHolding(platform, event.which);
    // Buttons beyond the known count are dropped before padCode has to make a code for them.
    if (!slot || event.button >= padButtonCount) {
        return;
    }
    hideCursor(platform);
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    handle({down ? EventKind::padButtonDown : EventKind::padButtonUp, padCode(*slot, event.button)});
}

} // namespace kestrovane
