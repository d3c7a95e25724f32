#pragma once

#include "game/state.h"
#include "phone/hub.h"

// Where the game and the phone server meet. Both do nothing while phones are off, as they are during an online race.

namespace kestrovane {

/// Makes each seat's stick and buttons that player's controls for this frame, and counts the connected phones.
void takePhoneControls(GameState& state, PhoneHub& hub, std::int64_t nowMs);

/// Gives the phones the race as it now stands.
void publishToPhones(PhoneHub& hub, const GameState& state);

} // namespace kestrovane
