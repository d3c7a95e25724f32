/*
 * Switches the game state between the local game and an online race, and feeds room answers into
 * the race while it runs.
 */
#include "online/online_race.h"

#include "base/maths.h"
#include "game/flow.h"
#include "game/input_word.h"

namespace kestrovane {
namespace {

/// Pads stay connected: nothing would announce them again.
void startAfresh(GameState& state, const LocalSetup& setup, const OnlineBlock& net) {
    clearHeldInputs(state);
    // The new state is complete before it is assigned, so `setup` may refer into `state` itself,
    // as it does in `restoreLocalGame`.
    state = GameState{.setup = setup, .net = net, .pads = state.pads};
}

bool canRun(const RoomAnswer& room) {
    // The first test also refuses a room with no humans, as no seat is below 0.
    return room.seat < room.humans && room.humans <= boatCount && indexOf(room.course) < riverCount &&
           room.seed < seedCount;
}

} // namespace

bool startOnlineRace(GameState& state, const RoomAnswer& room) {
    if (!canRun(room)) {
        return false;
    }
    // When one online race follows another, `state.setup` is the last room's, so the saved local
    // one is passed on.
    const LocalSetup localSetup = state.net.online ? state.net.savedSetup : state.setup;
    startAfresh(state, {.players = room.humans, .river = room.course, .seed = room.seed},
                {.localSeat = room.seat, .online = true, .savedSetup = localSetup});
    restartRace(state);
    return true;
}

bool followOnlineRace(GameState& state, const RoomAnswer& room) {
    if (room.snapshot) {
        if (!checkRaceSnapshot(state, *room.snapshot)) {
            return false;
        }
        applyRaceSnapshot(state, *room.snapshot);
    }
    // These come second because they are fresher than the words in the snapshot.
    for (std::size_t seat = 0; seat < room.humans; ++seat) {
        // The local seat's own controls must not be replaced by the server's copy of them.
        if (seat != room.seat && seat != state.net.localSeat) {
            receiveInputWord(state.net, seat, room.inputs[seat]);
        }
    }
    return true;
}

void restoreLocalGame(GameState& state) {
    if (state.net.online) {
        startAfresh(state, state.net.savedSetup, {});
        backToRiverSelect(state);
    }
}

} // namespace kestrovane
