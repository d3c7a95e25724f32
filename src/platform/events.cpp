/*
 * Drains SDL's event queue and turns each event into a change of PlatformState, a call to the
 * input handler, or both. pumpEvents and discardEvents share one loop and differ only in what they
 * do with an event that is not a quit. Window events maintain the `focused` flag, which decides
 * whether key, mouse and pad input gets through.
 */
#include "platform/events.h"

#include "platform/gamepads.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"

namespace kestrovane {
namespace {

// Minimising may bring a focus loss of its own as well. The first of the two clears `focused`, so
// the handler hears of it once.
void loseFocus(PlatformState& platform, InputHandler handle) {
    if (platform.focused) {
        // Releases that arrive without focus are dropped in translateEvent, so a key still marked
        // as held here would stay held.
        platform.held = {};
        handle({EventKind::focusLost});
    }
    platform.focused = false;
}

void translateWindowChange(PlatformState& platform, const SDL_WindowEvent& event, InputHandler handle) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        platform.minimised = true;
        loseFocus(platform, handle);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST: loseFocus(platform, handle); break;
    // Restoring alone does not bring input back; that waits for the focus event.
    case SDL_WINDOWEVENT_RESTORED: platform.minimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        platform.minimised = false;
        platform.focused = true;
        break;
    default: break;
    }
}

void translatePlayerInput(PlatformState& platform, const SDL_Event& event, InputHandler handle) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: translateKey(platform.held, event.key, handle); break;
    case SDL_MOUSEMOTION: translatePointerMotion(platform, event.motion, handle); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: translatePointerButton(platform, event.button, handle); break;
    case SDL_CONTROLLERAXISMOTION: translatePadAxis(platform, event.caxis, handle); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: translatePadButton(platform, event.cbutton, handle); break;
    default: break;
    }
}

void translateEvent(PlatformState& platform, const SDL_Event& event, InputHandler handle) {
    switch (event.type) {
    case SDL_WINDOWEVENT: translateWindowChange(platform, event.window, handle); break;
    // Pads come and go whether or not the window has focus. If these waited for it, the slots
    // would no longer match the connected devices.
    case SDL_CONTROLLERDEVICEADDED: openController(platform, event.cdevice.which, handle); break;
    case SDL_CONTROLLERDEVICEREMOVED: translatePadRemoval(platform, event.cdevice.which, handle); break;
    case SDL_CONTROLLERDEVICEREMAPPED: translatePadRemapping(platform, event.cdevice.which, handle); break;
    default:
        if (platform.focused) {
            translatePlayerInput(platform, event, handle);
        }
    }
}

bool asksToQuit(const SDL_Event& event) {
    return event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

bool takeEventsUntilQuit(const SdlFunctions& sdl, FunctionRef<void(const SDL_Event&)> take) {
    SDL_Event event;
    while (sdl.PollEvent(&event) != 0) {
        if (asksToQuit(event)) {
            // The quit event itself has been taken off the queue, so a later call will not see it
            // again.
            return false;
        }
        take(event);
    }
    return true;
}

} // namespace

bool pumpEvents(PlatformState& platform, InputHandler handle) {
    return takeEventsUntilQuit(platform.sdl, [&](const SDL_Event& event) { translateEvent(platform, event, handle); });
}

bool discardEvents(const PlatformState& platform) {
    return takeEventsUntilQuit(platform.sdl, [](const SDL_Event&) {});
}

} // namespace kestrovane
