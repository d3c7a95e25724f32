/*
 * Packs a seat's controls into one word and reads them back. Each button has a held bit and a
 * counter of presses; the sender needs its previous word to tell a new press from a held button.
 * The receiver compares counters with the last word it knew and gathers the changes in
 * `remoteEdges`, in the form that `unpackInputWord` takes as `edges`.
 */
#include "game/input_word.h"

#include "base/maths.h"
#include "game/controls.h"

#include <bit>
#include <cmath>

namespace kestrovane {
namespace {

constexpr int stickRange = 127;

struct ButtonField {
    InputWord heldBit = 0;
    InputWord counterBits = 0;
};
constexpr ButtonField surgeField{surgeHeldBit, surgeCounterBits};
constexpr ButtonField useField{useHeldBit, useCounterBits};

InputWord packStick(float value) {
    // The cast to an unsigned byte stops a negative value from filling the higher bits: -1 becomes
    // -127, stored as 0x81.
    return std::isfinite(value) ? static_cast<std::uint8_t>(std::lround(clamp(value, -1, 1) * stickRange)) : 0;
}

float unpackStick(InputWord byte) {
    // The cast keeps only the low byte, so the caller need not mask. A received byte can also hold
    // -128, which is raised to -127 so that the result stays within -1 to 1.
    return static_cast<float>(std::max<int>(static_cast<std::int8_t>(byte), -stickRange)) / stickRange;
}

InputWord packButton(InputWord previous, ButtonField field, bool held) {
    const bool pressed = held && (previous & field.heldBit) == 0;
    // The increment is the lowest bit of the counter. The mask drops the carry, so 127 wraps to 0
    // without touching the neighbouring field.
    const InputWord increment = pressed ? 1U << std::countr_zero(field.counterBits) : 0;
    return ((previous + increment) & field.counterBits) | (held ? field.heldBit : 0);
}

InputWord edgeBetween(InputWord previous, InputWord word, ButtonField field) {
    return ((previous ^ word) & field.counterBits) != 0 ? field.heldBit : 0;
}

} // namespace

InputWord packInputWord(InputWord previous, const BoatInput& input) {
    return packStick(input.stickX) | packStick(input.stickY) << 8 | packButton(previous, surgeField, input.surge) |
           packButton(previous, useField, input.useItem);
}

BoatInput unpackInputWord(InputWord word, InputWord edges) {
    return {
        .stickX = unpackStick(word),
        .stickY = unpackStick(word >> 8),
        .surge = ((word | edges) & surgeHeldBit) != 0,
        .useItem = ((word | edges) & useHeldBit) != 0,
    };
}

InputWord packLocalWord(GameState& state) {
    InputWord& word = state.net.inputWord[state.net.localSeat];
    word = packInputWord(word, sampleLocalControls(state)[0]);
    return word;
}

void receiveInputWord(OnlineBlock& net, std::size_t seat, InputWord word) {
    InputWord& known = net.inputWord[seat];
    if (word == 0) {
        // The counters stay, or the seat's next word would pass its old presses off as new.
        known &= surgeCounterBits | useCounterBits;
        net.remoteEdges[seat] = 0;
        return;
    }
    // Edges are added to those already waiting, so a later word cannot erase an unread press. The
    // comparison must precede the update of `known`.
    net.remoteEdges[seat] |= edgeBetween(known, word, surgeField) | edgeBetween(known, word, useField);
    known = word;
}

} // namespace kestrovane
