#pragma once

#include "base/canvas.h"
#include "base/keys.h"

namespace kestrovane {

enum class EventKind : std::uint32_t {
    pointerMove = 0,    ///< x, y on the canvas
    pointerPress = 1,   ///< code 1, the left button; x, y on the canvas
    pointerRelease = 2, ///< as a press, but possibly outside the canvas
    keyDown = 4,        ///< code is a `Key`
    keyUp = 5,
    focusLost = 6,
    padButtonDown = 7, ///< code is a `padCode`
    padButtonUp = 8,
    padAxis = 9,     ///< code is a `padCode`; x from -1 to 1
    smokeScene = 10, ///< code is the scene, from 0
    padSlot = 11,    ///< code is the slot; x is 1 when a pad was connected and 0 when it went away
};

/// One input, handed to the game the moment it arrives.
struct InputEvent {
    EventKind kind = EventKind::pointerMove;
    std::uint32_t code = 0;
    float x = 0;
    float y = 0;

    constexpr Point point() const { return {x, y}; }
    bool operator==(const InputEvent&) const = default;
};

/// The code of a button or an axis of the pad in `slot`.
constexpr std::uint32_t padCode(std::size_t slot, std::size_t control) {
    return static_cast<std::uint32_t>(slot * padButtonCount + control);
}

constexpr std::size_t padSlotOf(std::uint32_t code) {
    return code / padButtonCount;
}

constexpr std::size_t padControlOf(std::uint32_t code) {
    return code % padButtonCount;
}

} // namespace kestrovane
