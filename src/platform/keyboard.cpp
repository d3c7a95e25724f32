/*
 * Turns SDL key events into the game's key events by scancode. keyAt searches a table of runs for
 * the key, and translateKey then drops repeats and merges left and right modifiers before it calls
 * the handler. The merging relies on HeldInput, which remembers each side of Shift and Ctrl
 * between events.
 */
#include "platform/keyboard.h"

#include "base/maths.h"

#include <optional>

namespace kestrovane {
namespace {

/// `length` scancodes in a row that stand for as many keys in a row.
struct KeyRun {
    SDL_Scancode firstScancode;
    // The Key values from here on must follow the order of the scancodes for the whole run,
    // because keyAt only adds an offset.
    Key firstKey;
    int length = 1;
};

// clang-format off
constexpr KeyRun keyRuns[] = {
    {SDL_SCANCODE_A,           Key::a, 26},
    {SDL_SCANCODE_1,           Key::digit1, 9},
    {SDL_SCANCODE_0,           Key::digit0},
    {SDL_SCANCODE_RETURN,      Key::enter},
    {SDL_SCANCODE_ESCAPE,      Key::escape},
    {SDL_SCANCODE_BACKSPACE,   Key::backspace},
    {SDL_SCANCODE_TAB,         Key::tab},
    {SDL_SCANCODE_SPACE,       Key::space},
    {SDL_SCANCODE_COMMA,       Key::comma},
    {SDL_SCANCODE_PERIOD,      Key::period},
    {SDL_SCANCODE_SLASH,       Key::slash},
    {SDL_SCANCODE_F1,          Key::f1, 4},
    {SDL_SCANCODE_RIGHT,       Key::right},
    {SDL_SCANCODE_LEFT,        Key::left},
    {SDL_SCANCODE_DOWN,        Key::down},
    {SDL_SCANCODE_UP,          Key::up},
    {SDL_SCANCODE_KP_DIVIDE,   Key::keypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, Key::keypadMultiply},
    {SDL_SCANCODE_KP_MINUS,    Key::keypadMinus},
    {SDL_SCANCODE_KP_PLUS,     Key::keypadPlus},
    {SDL_SCANCODE_KP_ENTER,    Key::enter},
    {SDL_SCANCODE_KP_1,        Key::keypad1, 9},
    {SDL_SCANCODE_KP_0,        Key::keypad0},
    {SDL_SCANCODE_KP_PERIOD,   Key::keypadPeriod},
    {SDL_SCANCODE_LCTRL,       Key::ctrl},
    {SDL_SCANCODE_LSHIFT,      Key::shift},
    {SDL_SCANCODE_RCTRL,       Key::ctrl},
    {SDL_SCANCODE_RSHIFT,      Key::shift},
};
// clang-format on

std::optional<Key> keyAt(SDL_Scancode scancode) {
    for (const KeyRun& run : keyRuns) {
        // For SDL_SCANCODE_D this is 3 in the run that starts at A, which gives the key three
        // after Key::a. A scancode before the run gives a negative number and is passed over.
        const int along = scancode - run.firstScancode;
        if (along >= 0 && along < run.length) {
            return static_cast<Key>(indexOf(run.firstKey) + along);
        }
    }
    return std::nullopt;
}

/// Notes one key of the pair, and tells whether the pair as a whole went down or came up by it.
bool changesPair(KeyPair& pair, SDL_Scancode scancode, bool down) {
    const bool isRight = scancode == SDL_SCANCODE_RCTRL || scancode == SDL_SCANCODE_RSHIFT;
    const bool wasHeld = pair.any();
    pair[isRight ? 1 : 0] = down;
    // Left down sends a press; right down and then left up change nothing, as one side is still
    // held; right up sends the release.
    return pair.any() != wasHeld;
}

} // namespace

void translateKey(HeldInput& held, const SDL_KeyboardEvent& event, InputHandler handle) {
    const std::optional<Key> key = keyAt(event.keysym.scancode);
    if (!key || event.repeat != 0) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    const bool paired = key == Key::shift || key == Key::ctrl;
    // The call also records the side that moved, so it has to run for each press and release of a
    // paired key, even when no event follows.
    if (paired && !changesPair(key == Key::shift ? held.shift : held.ctrl, event.keysym.scancode, down)) {
        return;
    }
    handle({down ? EventKind::keyDown : EventKind::keyUp, static_cast<std::uint32_t>(*key)});
}

} // namespace kestrovane
