#pragma once

#include "game/state.h"

namespace kestrovane {

// The layout of an `InputWord`. Its low two bytes are stickX and stickY, signed, in 127ths. The counters wrap, and
// let a press be noticed that began and ended between two exchanges.
constexpr InputWord surgeHeldBit = 1U << 16;
constexpr InputWord useHeldBit = 1U << 17;
constexpr InputWord surgeCounterBits = 0x7fU << 18;
constexpr InputWord useCounterBits = 0x7fU << 25;

/// The word that follows `previous` for these controls. A stick value that is not finite counts as centred.
InputWord packInputWord(InputWord previous, const BoatInput& input);

/// The controls in `word`, with the buttons of `edges` held as well.
BoatInput unpackInputWord(InputWord word, InputWord edges);

/// Brings the local seat's word up to date with player 1's controls, and returns it.
InputWord packLocalWord(GameState& state);

/// Takes a remote seat's word from the room, noting the presses that its counters reveal. 0 releases its controls.
void receiveInputWord(OnlineBlock& net, std::size_t seat, InputWord word);

} // namespace kestrovane
