/*
 * Finds the SDL scancode for a Windows key message from the hardware number in it, so the keyboard
 * layout plays no part. scancodeOf uses the number as a position in plainKeys, where a missing
 * entry would shift all later keys, and passes the result through extendedKey when the message
 * carries the extended flag. Whatever the two do not cover becomes SDL_SCANCODE_UNKNOWN.
 */
#include "support/windows_sdl/stand_in.h"

#include <iterator>

namespace kestrovane {
namespace {

/// In the order of the numbers that a PC keyboard sends.
constexpr SDL_Scancode plainKeys[] = {
    SDL_SCANCODE_UNKNOWN,     SDL_SCANCODE_ESCAPE,
    SDL_SCANCODE_1,           SDL_SCANCODE_2,
    SDL_SCANCODE_3,           SDL_SCANCODE_4,
    SDL_SCANCODE_5,           SDL_SCANCODE_6,
    SDL_SCANCODE_7,           SDL_SCANCODE_8,
    SDL_SCANCODE_9,           SDL_SCANCODE_0,
    SDL_SCANCODE_MINUS,       SDL_SCANCODE_EQUALS,
    SDL_SCANCODE_BACKSPACE,   SDL_SCANCODE_TAB,
    SDL_SCANCODE_Q,           SDL_SCANCODE_W,
    SDL_SCANCODE_E,           SDL_SCANCODE_R,
    SDL_SCANCODE_T,           SDL_SCANCODE_Y,
    SDL_SCANCODE_U,           SDL_SCANCODE_I,
    SDL_SCANCODE_O,           SDL_SCANCODE_P,
    SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET,
    SDL_SCANCODE_RETURN,      SDL_SCANCODE_LCTRL,
    SDL_SCANCODE_A,           SDL_SCANCODE_S,
    SDL_SCANCODE_D,           SDL_SCANCODE_F,
    SDL_SCANCODE_G,           SDL_SCANCODE_H,
    SDL_SCANCODE_J,           SDL_SCANCODE_K,
    SDL_SCANCODE_L,           SDL_SCANCODE_SEMICOLON,
    SDL_SCANCODE_APOSTROPHE,  SDL_SCANCODE_GRAVE,
    SDL_SCANCODE_LSHIFT,      SDL_SCANCODE_BACKSLASH,
    SDL_SCANCODE_Z,           SDL_SCANCODE_X,
    SDL_SCANCODE_C,           SDL_SCANCODE_V,
    SDL_SCANCODE_B,           SDL_SCANCODE_N,
    SDL_SCANCODE_M,           SDL_SCANCODE_COMMA,
    SDL_SCANCODE_PERIOD,      SDL_SCANCODE_SLASH,
    SDL_SCANCODE_RSHIFT,      SDL_SCANCODE_KP_MULTIPLY,
    SDL_SCANCODE_LALT,        SDL_SCANCODE_SPACE,
    SDL_SCANCODE_CAPSLOCK,    SDL_SCANCODE_F1,
    SDL_SCANCODE_F2,          SDL_SCANCODE_F3,
    SDL_SCANCODE_F4,          SDL_SCANCODE_F5,
    SDL_SCANCODE_F6,          SDL_SCANCODE_F7,
    SDL_SCANCODE_F8,          SDL_SCANCODE_F9,
    SDL_SCANCODE_F10,         SDL_SCANCODE_NUMLOCKCLEAR,
    SDL_SCANCODE_SCROLLLOCK,  SDL_SCANCODE_KP_7,
    SDL_SCANCODE_KP_8,        SDL_SCANCODE_KP_9,
    SDL_SCANCODE_KP_MINUS,    SDL_SCANCODE_KP_4,
    SDL_SCANCODE_KP_5,        SDL_SCANCODE_KP_6,
    SDL_SCANCODE_KP_PLUS,     SDL_SCANCODE_KP_1,
    SDL_SCANCODE_KP_2,        SDL_SCANCODE_KP_3,
    SDL_SCANCODE_KP_0,        SDL_SCANCODE_KP_PERIOD,
};

/// The keys that were added to the keyboard later, and share their numbers with older ones.
SDL_Scancode extendedKey(SDL_Scancode plain) {
    // The older key stands for the number they share: Enter and keypad Enter both send 28, which
    // plainKeys gives as SDL_SCANCODE_RETURN.
    switch (plain) {
    case SDL_SCANCODE_RETURN: return SDL_SCANCODE_KP_ENTER;
    case SDL_SCANCODE_LCTRL: return SDL_SCANCODE_RCTRL;
    // Right Shift is the same key with or without the flag.
    case SDL_SCANCODE_RSHIFT: return SDL_SCANCODE_RSHIFT;
    case SDL_SCANCODE_SLASH: return SDL_SCANCODE_KP_DIVIDE;
    case SDL_SCANCODE_KP_8: return SDL_SCANCODE_UP;
    case SDL_SCANCODE_KP_4: return SDL_SCANCODE_LEFT;
    case SDL_SCANCODE_KP_6: return SDL_SCANCODE_RIGHT;
    case SDL_SCANCODE_KP_2: return SDL_SCANCODE_DOWN;
    // Right Alt and Home end here, instead of passing for left Alt and keypad 7.
    default: return SDL_SCANCODE_UNKNOWN;
    }
}

} // namespace

SDL_Scancode scancodeOf(LPARAM keyMessage) {
    // The high word holds the number in its low byte and the flags above it.
    const WORD flags = HIWORD(keyMessage);
    const std::size_t number = LOBYTE(flags);
    // The table has 84 entries, so numbers from 84 up, such as 87 for F11, are unknown.
    const SDL_Scancode plain = number < std::size(plainKeys) ? plainKeys[number] : SDL_SCANCODE_UNKNOWN;
    // The up arrow sends 72 with the flag set: 72 gives SDL_SCANCODE_KP_8, and extendedKey makes
    // that SDL_SCANCODE_UP.
    return flags & KF_EXTENDED ? extendedKey(plain) : plain;
}

} // namespace kestrovane
