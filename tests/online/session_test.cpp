/*
 * Steps the online session through joining, racing and leaving, with the results of requests
 * handed in by the test. A request stays in flight until `receive` gives it a result, `tick` lets
 * time pass, and the list of sent requests shows what the session did in reply. Entering a room
 * leaves a sync in flight, which is why many tests begin by answering it.
 */
#include "game/advance.h"
#include "game/course_generator.h"
#include "support/online/fixtures.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

const RoomResult unreachable{.kind = RoomResultKind::unreachable};
const RoomResult roomClosed{.kind = RoomResultKind::message, .message = "Closed."};

/// Hundredths of a second from one poll to the next, when the first gets `result` at once.
int pollInterval(ScriptedGame& game, const RoomResult& result) {
    game.receive(result);
    int hundredths = 0;
    // The step is a hair over a hundredth so that rounding cannot leave the sum short and cost one
    // more tick: 80 steps make 0.8008 seconds. If the result itself sets off a request, the count
    // is 0.
    for (; !game.client.inFlight; ++hundredths) {
        game.tick(0.01001F);
    }
    return hundredths;
}

// Answers with the room as the session already knows it, so that nothing but time moves the
// session on.
int pollInterval(ScriptedGame& game) {
    return pollInterval(game, {.kind = RoomResultKind::room, .answer = game.session.room});
}

bool isLeaveOfTestSeat(const RoomRequest& request) {
    return request.op == RoomOp::leave && request.code == testCode && request.token == testToken;
}

TEST(OnlineSession, PollsFastOnlyWhileRacingAndOutlastsAnOutage) {
    ScriptedGame game;
    game.enter(testRoom(hostSeat));
    EXPECT_EQ(pollInterval(game), 80);
    game.receive(testRoom(hostSeat, 1));
    EXPECT_EQ(pollInterval(game), 10);
    EXPECT_EQ(pollInterval(game, unreachable), 70);
    // A failed sync is no answer, so the clock runs on across it: 10 hundredths up to that sync
    // and 70 after it.
    EXPECT_NEAR(game.session.sinceAnswer, 0.8, 0.01);

    finishRace(game.state);
    EXPECT_EQ(pollInterval(game), 0) << "the results go out at once";
    EXPECT_EQ(game.lastSent().snapshot.value().phase, 5U);
    EXPECT_EQ(game.session.lobbyScreen, LobbyScreen::afterRace);
    EXPECT_EQ(pollInterval(game), 80);
}

TEST(OnlineSession, ASyncCarriesControlsInARoundAndFromTheHostTheRace) {
    // In the lobby the held key is not sent. In a round the host moves the frame on from 40 to 41
    // and adds its race, while a guest repeats the frame and sends its controls.
    const struct {
        std::size_t seat;
        std::uint32_t round, frame;
        InputWord input;
        bool snapshot;
    } cases[] = {{0, 0, 40, 0, false}, {0, 2, 41, 127, true}, {2, 2, 40, 127, false}};
    for (const auto& [seat, round, frame, input, snapshot] : cases) {
        ScriptedGame game;
        game.enter(testRoom(seat, round));
        // The sync from entering was built before D went down. Its failure makes way for a new
        // one, which is due within the second ticked below.
        game.receive(unreachable);
        game.state.keyDown['D'] = true;
        game.tick(1);
        const RoomRequest& sync = game.lastSent();
        EXPECT_EQ(std::tuple(sync.op, sync.token, sync.round, sync.frame, sync.input, sync.snapshot.has_value()),
                  std::tuple(RoomOp::sync, testToken, round, frame, input, snapshot));
    }
}

TEST(OnlineSession, AStartIsRepeatedUntilTheRoundChanges) {
    ScriptedGame game;
    game.enter(testRoom(hostSeat, 1));
    finishRace(game.state);
    game.tick();
    // The menu after a race opens for the host on button 1, which starts. Button 2, to the right,
    // changes the river first, so the start must carry the new one.
    game.press(Key::right);
    game.press(Key::enter);
    game.press(Key::left);
    game.press(Key::enter);
    for (int poll = 0; poll < 2; ++poll) {
        // The answer still says round 1, so the server has not acted on the start and it must go
        // out again, with the same round, course and seed.
        pollInterval(game);
        const RoomRequest& start = game.lastSent();
        EXPECT_EQ(std::tuple(start.op, start.round, start.course, start.seed),
                  std::tuple(RoomOp::start, 1U, RiverKind::alpine, 4711U));
    }
    game.receive(testRoom(hostSeat, 2));
    EXPECT_EQ(game.lastSent().op, RoomOp::sync);
    EXPECT_EQ(game.state.phase, Phase::countdown);
    EXPECT_FALSE(game.session.lobbyOpen());
}

TEST(OnlineSession, RoundsBorrowTheGameAndLeavingGivesItBack) {
    ScriptedGame game;
    // Unlike the room's settings in players, river and seed, so that anything left over from the
    // room would show at the end.
    game.state.setup = {2, RiverKind::swamp, 99, {61, 62, 63}, true, true, true};
    game.state.pads[1].connected = true;
    backToRiverSelect(game.state);
    const GameState before = game.state;
    RaceBlock roomsRace;
    generateCourse(roomsRace, RiverKind::canyon, 4711, 3);

    game.enter(testRoom(2));
    // The second round finds the room's setup in place of the player's own. Saving it again would
    // lose the original, so `savedSetup` must still hold what was there before round 1.
    for (const std::uint32_t round : {1, 2}) {
        game.receive(testRoom(2, round));
        EXPECT_TRUE(game.state.race == roomsRace);
        EXPECT_EQ(game.state.setup, (LocalSetup{.players = 3, .river = RiverKind::canyon, .seed = 4711}));
        EXPECT_EQ(game.state.net, (OnlineBlock{.localSeat = 2, .online = true, .savedSetup = before.setup}));
        EXPECT_EQ(game.state.cupTime, PerBoat<float>{});
        // Leaves a used and finished race behind, so the next round has to build its own from
        // scratch.
        advanceRace(game.state, 0.1F);
        finishRace(game.state);
    }
    game.tick();
    game.press(Key::enter);
    EXPECT_TRUE(game.state == before);
    EXPECT_FALSE(game.session.lobbyOpen());
}

TEST(OnlineSession, TheFirstAnswerOfARoundMayBringItsSnapshot) {
    ScriptedGame host;
    host.enter(testRoom(hostSeat, 1));
    advanceRace(host.state, 0.125F);
    RoomAnswer room = testRoom(1);
    room.snapshot = writeRaceSnapshot(host.state);

    ScriptedGame guest;
    guest.enter(room);
    EXPECT_EQ(guest.session.lobbyScreen, LobbyScreen::raceRoom) << "in the lobby it means nothing";
    room.round = 1;
    guest.receive(room);
    // The countdown starts at 3 and the host had run 0.125 of it. Both are exact in binary, so a
    // plain comparison will do.
    EXPECT_EQ(guest.state.countdownTimer, 2.875F);

    guest.tick(1);
    guest.receive(room);
    EXPECT_EQ(guest.session.sinceSnapshot, 0) << "even an old snapshot shows that the host is there";
}

TEST(OnlineSession, ARaceThatWeCannotRunEndsTheSession) {
    RoomAnswer badSnapshot = testRoom(1, 1);
    badSnapshot.snapshot.emplace();
    // The first room brings a snapshot with nothing filled in. The second gives us seat 3 in a
    // race of three humans, whose boats are 0 to 2.
    for (const RoomAnswer& room : {badSnapshot, testRoom(3, 1)}) {
        ScriptedGame game;
        game.enter(room);
        EXPECT_EQ(game.status(), "Race versions differ. Update Kestrovane.");
        EXPECT_EQ(game.session.lobbyScreen, LobbyScreen::raceOnline);
        // The room itself goes on, so the seat has to be handed back to the server.
        EXPECT_TRUE(isLeaveOfTestSeat(game.lastSent()));
        EXPECT_FALSE(game.state.net.online);
    }
}

TEST(OnlineSession, ARefusalEndsTheRoomWithoutALeaveAndShowsForSixSeconds) {
    ScriptedGame game;
    game.enter(testRoom(1, 1));
    game.receive(roomClosed);
    game.tick(5.9F);
    EXPECT_EQ(game.status(), "Closed.");
    EXPECT_EQ(game.session.lobbyScreen, LobbyScreen::raceOnline);
    EXPECT_EQ(game.state.phase, Phase::title);
    // The last request is still the sync, because after a refusal there is no seat left to give
    // up.
    EXPECT_EQ(game.lastSent().op, RoomOp::sync);
    game.tick(0.2F);
    EXPECT_EQ(game.status(), "");
}

TEST(OnlineSession, AFailedJoinKeepsTheCodeForAnotherTry) {
    ScriptedGame game;
    // The request fails before it is sent, which has its own message and must not use up the code.
    game.server.launchError = ErrorCode::ConcurrencyUnavailable;
    joinAtStart(game.online(), "k7mp2x");
    EXPECT_EQ(game.status(), "Online play could not start. Try again.");

    game.server.launchError = ErrorCode::None;
    const std::pair<RoomResult, std::string_view> tries[] = {
        {unreachable, "Cannot reach the server. Check your connection."}, {roomClosed, "Closed."}};
    for (const auto& [result, status] : tries) {
        game.press(Key::enter);
        EXPECT_EQ(game.status(), "Joining room...");
        EXPECT_EQ(game.lastSent().code, testCode);
        game.receive(result);
        EXPECT_EQ(game.status(), status);
    }
}

TEST(OnlineSession, ARoomThatArrivesAfterWeLeftIsGivenUp) {
    ScriptedGame game;
    game.open(LobbyScreen::raceOnline);
    game.press(Key::enter);
    game.press(Key::escape);
    // Not until this answer does the session learn the code and token, so a leave could not be
    // sent at the moment of the escape.
    game.receive(testRoom(hostSeat));
    EXPECT_TRUE(isLeaveOfTestSeat(game.lastSent()));
    game.receive(roomClosed);
    EXPECT_FALSE(game.session.inRoom || game.session.lobbyOpen() || game.client.inFlight);
    EXPECT_EQ(game.status(), "") << "nobody cares how a leave went";
}

TEST(OnlineSession, ALeaveWaitsForTheSyncInFlightEvenIfTheMenuIsClosedAgain) {
    ScriptedGame game;
    game.enter(testRoom(hostSeat));
    game.press(Key::escape);
    game.press(Key::enter);
    game.open(LobbyScreen::raceOnline);
    game.press(Key::escape);
    // The sync from entering has no result yet, so the leave is held back, and neither opening nor
    // closing the menu may drop it.
    EXPECT_EQ(game.lastSent().op, RoomOp::sync);
    game.receive(unreachable);
    EXPECT_TRUE(isLeaveOfTestSeat(game.lastSent()));
    EXPECT_FALSE(game.session.leavePending);
}

TEST(OnlineSession, QuittingCancelsAnythingButALeaveAndGivesUpTheSeatOnce) {
    const struct {
        const char* moment;
        bool syncInFlight, left, cancels;
    } cases[] = {
        {"between two polls", false, false, false},
        {"during a sync", true, false, true},
        {"with a deferred leave", true, true, true},
        {"during the leave", false, true, false},
    };
    for (const auto& [moment, syncInFlight, left, cancels] : cases) {
        ScriptedGame game;
        game.enter(testRoom(1));
        if (!syncInFlight) {
            game.receive(unreachable);
        }
        if (left) {
            // With the sync still in flight this just marks the leave as pending; otherwise the
            // leave goes out here and is itself in flight when the client closes.
            leaveOnlineSession(game.online(), "", SendLeave::yes);
        }
        closeRoomClient(game.client, game.session);
        EXPECT_EQ(game.server.cancelled, cancels) << moment;
        // The count is over the whole session, whether leaving or closing sent it: a leave already
        // under way is neither cancelled nor repeated.
        EXPECT_EQ(std::ranges::count_if(game.server.sent, isLeaveOfTestSeat), 1) << moment;
    }
}

} // namespace
} // namespace kestrovane
