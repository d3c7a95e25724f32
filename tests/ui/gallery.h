/*
 * Supplies named game states for layout tests, each as a function that arranges a viewer in place.
 * The helpers build a crowded race view, a countdown and a result list, and the table's lambdas
 * add what a single exhibit needs. Changes to the clock, the falls or the boats' places must
 * follow a helper that calls race(), because race() sets them again. An entry expects a newly made
 * viewer, since it sets just what differs from the title screen.
 */
#pragma once

#include "ui/viewer.h"

namespace kestrovane {

struct Exhibit {
    std::string_view name;
    void (*arrange)(Viewer&);
};

// Boat 3 plays the leader here, so `player` should be 0 to 2: for 3 the later split would
// overwrite the leader's.
inline void fillHud(Viewer& game, std::size_t players, std::size_t player, ItemKind item) {
    game.race(players);
    game.player = player;
    game.placeBoats({100, 100, 110, 290});
    game.state.race.raceClock = 110;
    // Boat 3 passed the first gate at 88 and the player passes it at 108.88, a gap of 20.88 s.
    // With the clock at 110 the player's split is 1.12 s old.
    game.boat(3).splitTime[0] = 88;
    Boat& boat = game.boat(player);
    boat.item = item;
    boat.speed = 24.5F;
    boat.splitTime[0] = 108.88F;
    boat.shieldTimer = 4;
    boat.boostTimer = 1;
    boat.pulseTimer = 0.2F;
}

// Calls startRace directly, because race() would go on to set the phase to racing. With players 3
// and player 3 the view belongs to a boat beyond the seats 0 to 2 that people hold.
inline void countDown(Viewer& game, std::size_t players, std::size_t player) {
    game.state.setup.players = players;
    game.player = player;
    startRace(game.state);
}

inline void showResults(Viewer& game) {
    game.race(2);
    // Boats 0 and 2 get finish times while 1 and 3 get none, so the list mixes times with
    // unfinished rows.
    game.boat(0).finishTime = 108.88F;
    game.boat(2).finishTime = 100;
    game.boat(2).pickupCount = 20;
    game.state.cupPoints = {20, 10, 30, 4};
    game.state.newBest = true;
    // Has to come after race(), which leaves the phase at racing.
    game.state.phase = Phase::results;
}

/// Every screen, each with the longest texts that it can come to hold.
// clang-format off
inline const Exhibit gallery[] = {
    {"title", [](Viewer&) {}},
    {"title with every notice", [](Viewer& game) {
        // The seed uses all six digits that the title shows, where a seed of 42 would be padded to
        // 000042.
        game.state.setup = {.players = 2, .river = RiverKind::canyon, .seed = 999'999, .bestTime = {0, 0, 108.88F},
                            .cupFormat = true, .phoneEnabled = true};
        game.state.pads[0].connected = true;
        game.state.toastText = "First pad drives P2";
        game.state.toastTimer = 1;
    }},
    {"seed entry", [](Viewer& game) { game.state.seedEntry = true; game.state.typedDigits = 1; }},
    {"guide", [](Viewer& game) { openGuide(game.state); }},
    {"countdown of P1", [](Viewer& game) { countDown(game, 1, 0); }},
    {"countdown of P2", [](Viewer& game) { countDown(game, 2, 1); }},
    {"countdown of P4", [](Viewer& game) { countDown(game, 4, 3); }},
    {"countdown of a CPU racer", [](Viewer& game) { countDown(game, 3, 3); }},
    {"impact", [](Viewer& game) { fillHud(game, 1, 0, ItemKind::boost); game.boat(0).stunTimer = 0.3F; }},
    {"airborne", [](Viewer& game) { fillHud(game, 2, 1, ItemKind::shield); game.boat(1).height = 1; }},
    {"closing", [](Viewer& game) { fillHud(game, 4, 2, ItemKind::pulse); game.state.race.finishCountdown = 20; }},
    {"fall ahead", [](Viewer& game) {
        fillHud(game, 1, 0, ItemKind::none);
        // Set after fillHud, whose call of race() sets the count to zero. Boat 0 stands at 100, so
        // the fall at 114 is 14 m ahead.
        game.state.race.course.dropCount = 1;
        game.state.race.course.drops[0].distance = 114;
    }},
    {"far behind", [](Viewer& game) { game.race(); game.placeBoats({100, 300, 200, 400}); }},
    {"finish board", [](Viewer& game) { game.race(); game.boat(0).finishTime = 108.88F; game.state.race.finishCountdown = 20; }},
    {"pause", [](Viewer& game) { game.race(); pauseRace(game.state); }},
    {"race results", showResults},
    {"cup standings", [](Viewer& game) { game.state.setup.cupFormat = true; showResults(game); }},
    {"online menu", [](Viewer& game) { game.state.setup.river = RiverKind::canyon; game.session.lobbyScreen = LobbyScreen::raceOnline; }},
    {"keypad", [](Viewer& game) {
        // Replaces the whole session, so the fields that are not named here return to their
        // defaults.
        game.session = {.lobbyScreen = LobbyScreen::joinRace, .typedCode = {'W', 'Q', '7'}, .codeLength = 3};
    }},
    {"room as host", [](Viewer& game) { game.enterRoom(0, LobbyScreen::raceRoom); }},
    {"room as guest", [](Viewer& game) { game.enterRoom(2, LobbyScreen::raceRoom); }},
    {"race menu as host", [](Viewer& game) { game.enterRoom(0, LobbyScreen::raceInProgress); }},
    {"race menu as guest", [](Viewer& game) { game.enterRoom(1, LobbyScreen::raceInProgress); }},
    {"online race", [](Viewer& game) { game.enterRoom(1, LobbyScreen::none); game.session.sinceSnapshot = 2; }},
    {"after the race as host", [](Viewer& game) { game.enterRoom(0, LobbyScreen::afterRace); game.session.startPending = true; }},
    {"after the race as guest", [](Viewer& game) { game.enterRoom(1, LobbyScreen::afterRace); }},
};
// clang-format on

} // namespace kestrovane
