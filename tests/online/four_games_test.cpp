/*
 * Runs four complete games in one process, joined by a simulated network that loses messages and
 * can go down for a while. Each frame moves the shared clock on, then delivers, ticks and advances
 * one game after another. Conditions are awaited in simulated time, and the tests then compare the
 * guests' races with the host's or follow a guest's key press into the host's race.
 */
#include "game/advance.h"
#include "game/cpu_racer.h"
#include "game/local_events.h"
#include "support/online/fake_network.h"
#include "support/online/fixtures.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

/// Four friends in one room. The parameter seeds their network.
class FourGames : public testing::TestWithParam<std::uint32_t> {
protected:
    static constexpr float frameSeconds = 0.02F;

    // Declared before the games so that it outlives their couriers, which are built on it.
    FakeNetwork network{GetParam()};
    PerBoat<TestGame> games;
    TestGame& host = games[hostSeat];
    bool autopilot = false;

    void SetUp() override {
        // Every game needs its courier before the first seat is taken, because waiting for a seat
        // already runs frames for all four. The host goes first, as the guests type its room code.
        for (TestGame& game : games) {
            game.client.courier = std::make_unique<FakeCourier>(network);
        }
        for (TestGame& game : games) {
            game.open(LobbyScreen::raceOnline);
            game.type(&game == &host ? "" : textOf(host.session.room.code));
            ASSERT_NO_FATAL_FAILURE(takeSeat(game));
        }
    }

    /// Presses Enter until it works. A seat whose answer was lost stays taken until the server gives it up.
    void takeSeat(TestGame& game) {
        ASSERT_TRUE(runUntil([&] {
            if (!game.session.inRoom) {
                game.press(Key::enter);
            }
            return game.session.inRoom;
        }));
    }

    void runFrame() {
        network.now += static_cast<double>(frameSeconds);
        for (TestGame& game : games) {
            // Messages are delivered before the tick, and the autopilot steers by this game's own
            // copy of the race before that copy advances.
            deliver(game.client);
            game.tick(frameSeconds);
            if (autopilot) {
                game.state.phoneControls[0] = cpuRacerInput(game.state.race, game.state.net.localSeat);
            }
            advanceRace(game.state, frameSeconds);
        }
    }

    template <typename Condition>
    [[nodiscard]] bool runUntil(Condition holds) {
        // The limit is simulated time: 300 s are about 15,000 frames. The condition is checked
        // before the first frame, so one that already holds costs none.
        const double giveUp = network.now + 300;
        while (!holds()) {
            if (network.now > giveUp) {
                return false;
            }
            runFrame();
        }
        return true;
    }

    template <typename Condition>
    [[nodiscard]] bool runUntilAll(Condition holdsFor) {
        return runUntil([&] { return std::ranges::all_of(games, holdsFor); });
    }

    [[nodiscard]] bool startRace() {
        host.press(Key::enter);
        return runUntilAll([](const TestGame& game) { return game.state.phase == Phase::racing; });
    }

    void raceToTheSameResults(RiverKind river) {
        ASSERT_TRUE(startRace());
        ASSERT_TRUE(runUntil([&] { return host.state.race.raceClock > 20; }));
        // The outage falls in the middle of the race, so the games must agree again afterwards.
        // The boats are compared in full, not just by their finishing order.
        network.downUntil = network.now + 3;
        ASSERT_TRUE(
            runUntilAll([](const TestGame& game) { return game.session.lobbyScreen == LobbyScreen::afterRace; }));
        for (const TestGame& game : games) {
            EXPECT_EQ(game.state.race.course.riverKind, river);
            EXPECT_TRUE(game.state.race.boats == host.state.race.boats);
            EXPECT_EQ(game.state.cupPoints, host.state.cupPoints);
            EXPECT_EQ(game.state.cupTime, host.state.cupTime);
        }
    }
};

/// Down and up again between two frames.
void tap(TestGame& game, Key key) {
    for (const EventKind kind : {EventKind::keyDown, EventKind::keyUp}) {
        handleLocalEvent(game.state, {kind, static_cast<std::uint32_t>(key)});
    }
}

TEST_P(FourGames, FinishEveryRoundWithTheSameResults) {
    autopilot = true;
    ASSERT_NO_FATAL_FAILURE(raceToTheSameResults(RiverKind::alpine));
    ASSERT_NO_FATAL_FAILURE(raceToTheSameResults(RiverKind::alpine));
    host.press(Key::right);
    ASSERT_NO_FATAL_FAILURE(raceToTheSameResults(RiverKind::swamp));
    // Without a single loss, the equal results above would say nothing about how lost messages are
    // made up for.
    EXPECT_GT(network.losses, 0);

    host.press(Key::escape);
    host.press(Key::enter);
    ASSERT_TRUE(runUntilAll([](const TestGame& game) { return !game.session.inRoom; }));
    for (const TestGame& guest : std::span(games).subspan(1)) {
        EXPECT_EQ(guest.session.statusText, "Room closed or expired. Check the code.");
    }
}

TEST_P(FourGames, AGuestsQuickTapsReachTheHostEvenThroughAnOutage) {
    ASSERT_TRUE(startRace());
    // On an empty river no stun swallows a press, and no gem replaces the item.
    host.state.race.course.obstacleCount = 0;
    host.state.race.course.pickupCount = 0;
    // These refer to the host's copy of the race. The seats are read from the guests' own games,
    // as a guest's place in the array need not be its seat.
    Boats& boats = host.state.race.boats;
    Boat& surging = boats[games[1].state.net.localSeat];
    Boat& boosting = boats[games[2].state.net.localSeat];
    boosting.item = ItemKind::boost;

    network.downUntil = network.now + 3;
    tap(games[1], Key::space);
    tap(games[2], Key::e);
    // A stroke leaves its mark in `nextCpuSurge`, whoever drives the boat.
    ASSERT_TRUE(runUntil([&] { return surging.nextCpuSurge > 0 && boosting.item == ItemKind::none; }));
    // Both presses were made while the network was down, so neither may take effect on the host
    // before it is back.
    EXPECT_GT(network.now, network.downUntil);

    const float firstStroke = surging.nextCpuSurge;
    ASSERT_TRUE(runUntil([&] { return host.state.phase == Phase::results; }));
    // The mark must stay the same until the results, so a press that reaches the host more than
    // once still counts once.
    EXPECT_EQ(surging.nextCpuSurge, firstStroke) << "one tap is one stroke";
    EXPECT_EQ(boosting.nextCpuSurge, 0) << "and only of the boat that it was meant for";
}

// The end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeded, FourGames, testing::Range(1U, 9U));

} // namespace
} // namespace kestrovane
