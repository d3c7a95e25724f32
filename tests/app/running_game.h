/*
 * Wraps a complete Game so that a test can drive it with events and frames. Construction points
 * the environment at a scratch folder, creates the game, installs the courier and runs initGame.
 * Destruction runs shutdownGame while all of that is still in place.
 */
#pragma once

#include "app/events.h"
#include "app/frame.h"
#include "base/maths.h"
#include "support/gl/fake_gl.h"
#include "support/system/environment.h"

#include <gtest/gtest.h>

#include <memory>

namespace kestrovane {

/// A game from `initGame` to `shutdownGame`: muted, drawn by the idle driver, and with a data folder of its own.
struct RunningGame {
    explicit RunningGame(const Options& options = {}, std::unique_ptr<RoomCourier> courier = nullptr)
        : game(std::make_unique<Game>(options, Clipboard{})) {
        // Set before initGame, which may already ask for a room when the options hold a join text.
        game->roomClient.courier = std::move(courier);
        EXPECT_TRUE(initGame(*game, idleGl));
    }
    // A copy would share no game but still shut one down, and its state would refer to the wrong
    // one.
    RunningGame(const RunningGame&) = delete;
    ~RunningGame() { shutdownGame(*game); }

    void send(EventKind kind, std::size_t code, float x = 0, float y = 0) {
        handleEvent(*game, {kind, static_cast<std::uint32_t>(code), x, y});
    }

    void hold(Key key, bool held) { send(held ? EventKind::keyDown : EventKind::keyUp, indexOf(key)); }

    void type(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            hold(key, true);
            hold(key, false);
        }
    }

    void frame(float seconds) { ASSERT_EQ(runGameFrame(*game, {1280, 800}, seconds), FrameOutcome::drawn); }

    // The order matters: the folder and variables must exist before the game is created and
    // outlast its destruction.
    ScratchFolder data;
    ScopedVariable dataVariable{"LOCALAPPDATA", data.utf8().c_str()};
    ScopedVariable muted{"KESTROVANE_MUTE", "1"};
    std::unique_ptr<Game> game;
    GameState& state = game->state;
};

} // namespace kestrovane
