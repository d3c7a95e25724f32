/*
 * Plays the online menus as a player would, with keys, a pad, a stick and pasted text, and
 * compares the cursor, the typed code, the status line and the requests sent. Button numbers carry
 * over from test to test: on the keypad 0 to 31 are the characters in rows of eight, and 32 to 34
 * are the wide buttons below them. The clipboard text is static, so one game can paste what
 * another copied.
 */
#include "base/maths.h"
#include "support/online/fixtures.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

using enum LobbyScreen;

void pressPad(TestGame& game, PadButton button) {
    handleLobbyEvent(game.online(), {EventKind::padButtonDown, padCode(3, indexOf(button))});
}

// The bottom buttons of the keypad are wider than its keys: column 2 leads up to 32 and column 5
// down to 33. The way back goes to one fixed column for each button, so 34 leads up to 30 and down
// to 6, although the cursor may have come from 31.
TEST(Lobby, EachScreenOpensOnItsLikeliestButtonAndTheArrowsGoRound) {
    const struct {
        LobbyScreen screen;
        std::size_t seat;
        std::string_view arrows;
        // One longer than `arrows`, as it starts with the cursor on opening.
        std::vector<std::size_t> cursors;
    } walks[] = {
        {raceOnline, 0, "DDLU", {0, 1, 0, 1, 0}},
        {raceRoom, 1, "RU", {1, 0, 1}},
        {raceRoom, 0, "UULLRRUD", {2, 1, 1, 0, 2, 0, 2, 1, 2}},
        {raceInProgress, 1, "LL", {1, 0, 1}},
        {afterRace, 0, "RRL", {1, 2, 0, 2}},
        {afterRace, 1, "RL", {0, 0, 0}},
        {joinRace, 1, "LRULRRD", {0, 7, 0, 32, 34, 32, 33, 3}},
        {joinRace, 1, "LDDDDULDLU", {0, 7, 15, 23, 31, 34, 30, 29, 33, 32, 24}},
        {joinRace, 1, "RRULDU", {0, 1, 2, 32, 34, 6, 34}},
    };
    const std::map<char, Key> keys{{'L', Key::left}, {'U', Key::up}, {'R', Key::right}, {'D', Key::down}};
    for (const auto& [screen, seat, arrows, expected] : walks) {
        ScriptedGame game;
        game.enter(testRoom(seat));
        game.open(screen);
        std::vector cursors{game.session.cursor};
        for (const char arrow : arrows) {
            game.press(keys.at(arrow));
            cursors.push_back(game.session.cursor);
        }
        EXPECT_EQ(cursors, expected) << arrows;
    }
}

TEST(Lobby, OpeningAScreenPausesOnlyAnOfflineRaceAndLetsGoOfTheKeys) {
    ScriptedGame game;
    startRace(game.state);
    game.open(raceOnline);
    EXPECT_EQ(game.state.phase, Phase::paused);

    game.enter(testRoom(1, 1));
    // Set by hand and not released, so that only opening the menu can have cleared it.
    game.state.keyDown['W'] = true;
    game.open(raceInProgress);
    EXPECT_EQ(game.state.phase, Phase::countdown);
    EXPECT_FALSE(game.state.keyDown['W']);
    for (const Key resume : {Key::escape, Key::enter}) {
        game.open(raceInProgress);
        game.press(resume);
        EXPECT_TRUE(game.session.inRoom && !game.session.lobbyOpen());
    }
}

TEST(Lobby, ACodeIsTypedFromTheFirstMenuAndCorrectedOnTheKeypad) {
    ScriptedGame game;
    game.open(raceOnline);
    // The letter O opens the keypad although no code can hold it.
    game.type("O");
    EXPECT_EQ(game.session.lobbyScreen, joinRace);
    EXPECT_EQ(game.status(), "Room codes skip I, O, 0 and 1.");

    game.type("K7MPB");
    EXPECT_EQ(game.status(), "");
    game.press(Key::enter);
    EXPECT_EQ(game.status(), "Enter all six characters.");
    game.press(Key::backspace);
    // B, the fifth character, is gone, and the cursor stands on its key, the second one.
    EXPECT_EQ(game.session.cursor, 1U);
    game.press(Key::keypad2);
    game.press(Key::escape);
    game.press(Key::down);
    game.press(Key::space);
    EXPECT_EQ(game.session.cursor, 24U) << "back on the key typed last";
    // The code is K7MP2 by now, so X completes it and Y finds no place left.
    game.type("XY");
    EXPECT_EQ(game.typed(), "K7MP2X");
    EXPECT_TRUE(game.server.sent.empty());

    game.press(Key::space);
    game.press(Key::backspace);
    game.press(Key::enter);
    EXPECT_EQ(game.typed(), "K7MP2X") << "frozen while the request is in flight";
    ASSERT_EQ(game.server.sent.size(), 1U);
    EXPECT_EQ(std::tuple(game.lastSent().op, game.lastSent().code), std::tuple(RoomOp::join, testCode));
    game.press(Key::escape);
    EXPECT_TRUE(game.session.leavePending && !game.session.lobbyOpen() && game.typed().empty());
}

TEST(Lobby, APadCanDoItAll) {
    using enum PadButton;
    ScriptedGame game;
    game.open(raceOnline);
    // Button 1 opens the keypad, then A and two Bs go in and x takes one B back. Down and left
    // lead from 1 over 9 to 8, the J, and two ups reach 32, which pastes.
    for (const PadButton button : {dpadDown, start, a, dpadRight, a, a, x, dpadDown, dpadLeft, a, dpadUp, dpadUp, a}) {
        TestGame::clipboardText = "no code";
        pressPad(game, button);
    }
    EXPECT_EQ(game.typed(), "ABJ");
    EXPECT_EQ(game.status(), "Copy a room code or a link from this server.");

    TestGame::clipboardText = "K7MP2X";
    // No letter is typed here, so the code in the request must come from the clipboard and replace
    // ABJ.
    for (const PadButton button : {b, y, dpadLeft, a, y, start}) {
        pressPad(game, button);
    }
    EXPECT_EQ(game.lastSent().code, testCode);
}

// A tilt of 0.66 counts and 0.65 does not. The axis must then fall back to 0.29 before it counts
// again, as 0.3 is not enough. The axes do this separately: leftY moves the cursor from 1 to 9
// while leftX is still tilted.
TEST(Lobby, AStickMovesTheCursorOncePerFlick) {
    TestGame game;
    game.open(joinRace);
    const auto tilt = [&](PadAxis axis, float value) {
        handleLobbyEvent(game.online(), {EventKind::padAxis, padCode(1, indexOf(axis)), value});
        return game.session.cursor;
    };
    EXPECT_EQ(tilt(PadAxis::leftX, 0.65F), 0U);
    EXPECT_EQ(tilt(PadAxis::leftX, 0.66F), 1U);
    EXPECT_EQ(tilt(PadAxis::leftY, 1), 9U);
    EXPECT_EQ(tilt(PadAxis::rightX, 1), 9U);
    tilt(PadAxis::leftX, 0.3F);
    EXPECT_EQ(tilt(PadAxis::leftX, 1), 9U);
    tilt(PadAxis::leftX, 0.29F);
    EXPECT_EQ(tilt(PadAxis::leftX, -1), 8U);
}

TEST(Lobby, ACopiedLinkCanBePasted) {
    ScriptedGame host;
    host.state.setup.river = RiverKind::swamp;
    host.enter(testRoom(hostSeat));
    const RoomRequest& create = host.server.sent.at(0);
    EXPECT_EQ(std::tuple(create.course, create.seed), std::tuple(RiverKind::swamp, defaultSeed));
    host.press(Key::up);
    host.press(Key::enter);
    EXPECT_EQ(TestGame::clipboardText, "https://rooms.example/#room=K7MP2X&join=1");
    EXPECT_EQ(host.status(), "Invite link copied.");
    // Without a clipboard the same button asks the host to share the code instead.
    host.clipboard = {};
    host.press(Key::enter);
    EXPECT_EQ(host.status(), "Share the six-character room code.");

    TestGame guest;
    guest.open(raceOnline);
    guest.session.ctrlHeld = true;
    // C is a code letter too, so it must not be typed while Ctrl is held.
    guest.type("C");
    EXPECT_EQ(guest.typed(), "");
    guest.type("V");
    EXPECT_EQ(guest.typed(), "K7MP2X");
    EXPECT_EQ(guest.session.cursor, 34U);
}

TEST(Lobby, ABadJoinTextOpensTheKeypadAndTouchesNoNetwork) {
    TestGame game;
    joinAtStart(game.online(), "https://other.example/#room=K7MP2X");
    EXPECT_EQ(game.session.lobbyScreen, joinRace);
    EXPECT_EQ(game.status(), "Check the room code and server.");
    // The courier carries the requests, and this text must not even get one created.
    EXPECT_EQ(game.client.courier, nullptr);
}

} // namespace
} // namespace kestrovane
