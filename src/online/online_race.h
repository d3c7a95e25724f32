#pragma once

#include "online/room.h"

// An online race borrows the whole `GameState`. Of the local game only its setup is kept, to be given back.

namespace kestrovane {

/// Counts down to the room's current round. False, with nothing changed, when this game cannot run that race.
bool startOnlineRace(GameState& state, const RoomAnswer& room);

/// Takes the answer's snapshot and the other seats' controls. False, with nothing changed, for a bad snapshot.
bool followOnlineRace(GameState& state, const RoomAnswer& room);

/// Returns to the title screen with the local setup, if an online race has borrowed it.
void restoreLocalGame(GameState& state);

} // namespace kestrovane
