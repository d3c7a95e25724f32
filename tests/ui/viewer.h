#pragma once

#include "game/flow.h"
#include "support/overlay/overlay_reader.h"
#include "ui/view_build.h"

#include <gtest/gtest.h>

#include <memory>

namespace kestrovane {

/// A game that a test arranges by hand, and what one player sees of it.
struct Viewer {
    /// On the title screen.
    Viewer() {
        clearGlyphAtlas(*atlas);
        backToRiverSelect(state);
    }

    /// Ten seconds into a race on a river without falls, with boat 0 last and nothing to announce.
    void race(std::size_t players = 1) {
        state.setup.players = players;
        startRace(state);
        state.phase = Phase::racing;
        state.race.raceClock = 10;
        state.race.course.dropCount = 0;
        placeBoats({100, 130, 160, 190});
    }

    void placeBoats(const PerBoat<float>& distances) {
        for (std::size_t i = 0; i < boatCount; ++i) {
            boat(i).distance = distances[i];
            boat(i).lateral = sampleCourse(state.race.course, distances[i]).centre;
        }
    }

    /// In a room of three people, racing on every screen but the one before the race.
    void enterRoom(std::size_t seat, LobbyScreen screen) {
        session.inRoom = true;
        session.lobbyScreen = screen;
        session.room = {
            .code = {'W', 'M', 'W', '2', '3', '4'}, .seat = seat, .humans = 3, .players = {true, true, true}};
        if (screen != LobbyScreen::raceRoom) {
            race(3);
            state.phase = screen == LobbyScreen::afterRace ? Phase::results : Phase::racing;
            state.net = {.localSeat = seat, .online = true};
            session.room.round = 1;
            player = seat;
        }
    }

    Boat& boat(std::size_t index) { return state.race.boats[index]; }

    Result<std::size_t> build() { return buildViewUi(*view, *atlas, state, session, client, player); }
    std::span<const UiInstance> look() { return {view->overlay.data(), *build()}; }

    /// Everything that is written, as "|one text|the next|".
    std::string read() {
        std::string all = "|";
        for (const ShownText& text : readTexts(look())) {
            all += text.words + "|";
        }
        return all;
    }

    /// Whether whole texts stand in this order: `shows("GATE 1|0:09.00")`.
    testing::AssertionResult shows(const std::string& texts) {
        const std::string all = read();
        const bool found = all.find("|" + texts + "|") != std::string::npos;
        return testing::AssertionResult(found) << "looking for |" << texts << "| in " << all;
    }

    GameState state;
    OnlineSession session;
    RoomClient client;
    std::size_t player = 0;
    std::unique_ptr<ViewStorage> view = std::make_unique<ViewStorage>();
    std::unique_ptr<GlyphAtlas> atlas = std::make_unique<GlyphAtlas>();
};

} // namespace kestrovane
