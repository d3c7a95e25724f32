#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrovane {

/// Windows virtual-key codes, on every system. Any byte is a valid `Key`; these are the ones with a name.
enum class Key : std::uint8_t {
    // clang-format off
    backspace = 8, tab = 9, enter = 13, shift = 16, ctrl = 17, escape = 27, space = 32,
    left = 37, up, right, down,
    digit0 = '0', digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    a = 'A', b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    keypad0 = 96, keypad1, keypad2, keypad3, keypad4, keypad5, keypad6, keypad7, keypad8, keypad9,
    keypadMultiply = 106, keypadPlus = 107, keypadMinus = 109, keypadPeriod = 110, keypadDivide = 111,
    f1 = 112, f2, f3, f4,
    comma = 188, period = 190, slash = 191,
    // clang-format on
};
constexpr std::size_t keyCount = 256;

constexpr bool isBetween(Key key, Key first, Key last) {
    return key >= first && key <= last;
}

/// How many keys lie between `first` and `key`: the digit of a digit key, the player of a function key.
constexpr std::size_t offsetFrom(Key first, Key key) {
    return static_cast<std::size_t>(key) - static_cast<std::size_t>(first);
}

/// SDL's game-controller buttons. A pad may report up to `padButtonCount`, of which these have a meaning.
enum class PadButton : std::uint8_t {
    // clang-format off
    a, b, x, y, back, guide, start, leftStick, rightStick, leftShoulder, rightShoulder,
    dpadUp, dpadDown, dpadLeft, dpadRight,
    // clang-format on
};
constexpr std::size_t padButtonCount = 32;

/// SDL's game-controller axes, each from -1 to 1 with y positive down.
enum class PadAxis : std::uint8_t { leftX, leftY, rightX, rightY, leftTrigger, rightTrigger };
constexpr std::size_t padAxisCount = 6;

constexpr std::size_t padSlotCount = 4;

} // namespace kestrovane
