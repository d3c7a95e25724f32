// What a room means to the rest of the game: its start and end, its window, its phones and its pictures.

#include "app/running_game.h"
#include "base/function_ref.h"
#include "game/advance.h"
#include "game/controls.h"
#include "phone/phone_server.h"
#include "platform/clock.h"
#include "support/online/fake_network.h"
#include "support/online/fixtures.h"

namespace kestrovane {
namespace {

/// The whole game, started with the code of a friend's room on its command line.
class Guest : public testing::Test {
protected:
    // Both games and the network's clock move on by this much in a frame, so the waits below are
    // counted in simulated seconds.
    static constexpr float frameSeconds = 0.04F;

    void SetUp() override {
        network.lossRate = 0;
        host.client.courier = std::make_unique<FakeCourier>(network);
        host.open(LobbyScreen::raceOnline);
        host.press(Key::enter);
        // A failure here keeps the test body from running, where game() would reach through an
        // empty guest.
        ASSERT_TRUE(runUntil([&] { return host.session.inRoom; }));

        // The code is known only once the room exists, so the guest has to start last. The member
        // is declared before guest and so outlives the game that was given its text.
        code = host.session.room.code;
        guest.emplace(Options{.serverOrigin = testOrigin, .joinText = textOf(code)},
                      std::make_unique<FakeCourier>(network));
    }

    // Time moves first, and each side takes its deliveries before it ticks, so an answer that is
    // due can be acted on in the same frame. Until the guest exists, the host runs alone.
    void runFrame() {
        network.now += static_cast<double>(frameSeconds);
        deliver(host.client);
        host.tick(frameSeconds);
        advanceRace(host.state, frameSeconds);
        if (!guest) {
            return;
        }
        deliver(game().roomClient);
        if (minimised) {
            tickWithoutDrawing(game(), frameSeconds);
        } else {
            guest->frame(frameSeconds);
        }
    }

    /// Gives up well before the server would give up a silent seat.
    [[nodiscard]] bool runUntil(FunctionRef<bool()> holds) {
        const double giveUp = network.now + standin::RoomService::seatLifeSeconds / 2;
        // The condition is tried before the first frame, so one that already holds costs no time.
        // It is asked again at the end, so it must bear being called repeatedly.
        while (!holds() && network.now < giveUp) {
            runFrame();
        }
        return holds();
    }

    // Asks both sides, since the host's view of seat 1 is its own copy of the room and may change
    // later than the guest's.
    [[nodiscard]] bool takeSeat() {
        return runUntil([&] { return game().session.inRoom && host.session.room.players[1]; });
    }

    // Returns with the guest's clock just past the given time, so raceFor(0) stops at the first
    // movement after the countdown. The online flag keeps the attract race's clock from counting.
    [[nodiscard]] bool raceFor(float seconds) {
        if (!takeSeat()) {
            return false;
        }
        host.press(Key::enter);
        return runUntil([&] { return guest->state.net.online && guest->state.race.raceClock > seconds; });
    }

    Game& game() { return *guest->game; }

    // Declared first and so destroyed last, because the couriers of both games refer to it.
    FakeNetwork network{1};
    TestGame host;
    RoomCode code{};
    std::optional<RunningGame> guest;
    bool minimised = false;
};

TEST_F(Guest, JoinsAtStartUpAndGivesUpItsSeatAtShutdown) {
    EXPECT_EQ(game().session.lobbyScreen, LobbyScreen::joinRace);
    EXPECT_EQ(game().session.statusText, "Joining room...");
    ASSERT_TRUE(takeSeat());
    EXPECT_EQ(game().session.lobbyScreen, LobbyScreen::raceRoom);

    // Shutdown is to meet a request that is still under way. The seat must then come free within
    // half a seat's life, which only a real departure can achieve, not the server's timeout.
    ASSERT_TRUE(runUntil([&] { return game().roomClient.inFlight; }));
    guest.reset();
    EXPECT_TRUE(runUntil([&] { return !host.session.room.players[1]; }));
}

TEST_F(Guest, JoinsAndRacesOnWhileMinimised) {
    minimised = true;
    ASSERT_TRUE(takeSeat());
    EXPECT_EQ(guest->state.race.raceClock, 0) << "the attract race stands still even in a room";
    ASSERT_TRUE(raceFor(2));

    // With no snapshot to carry it along, it is the game's own steps that move the race.
    network.downUntil = network.now + 60;
    ASSERT_TRUE(runUntil([&] { return guest->state.stepCount > guest->state.net.lastSnapshotStep + 30; }));
}

TEST_F(Guest, HasNoPhonesDuringTheRaceAndGetsThemBackAfterwards) {
    PhoneHub& hub = game().phones;
    ASSERT_TRUE(startPhoneServer(hub, 0));
    guest->state.setup.phoneEnabled = true;
    // Dated ahead, so that it stays fresh however slowly the test runs.
    ASSERT_TRUE(exchangeWithHub(hub, PadPacket{0, 7, 1, {.x = 1}}, monotonicMs() + 3'600'000));
    // While phones are heeded, each frame publishes the current clock. During the online race the
    // hub keeps its last snapshot from the title, so the clocks differ and the phase text still
    // reads "title".
    const auto expectPhones = [&](bool heeded) {
        EXPECT_EQ(guest->state.phoneControls[0].stickX, heeded ? 1 : 0);
        EXPECT_EQ(guest->state.phonesConnected, heeded ? 1U : 0U);
        EXPECT_EQ(hub.snapshot.time == guest->state.race.raceClock, heeded);
        EXPECT_EQ(hub.snapshot.phaseText.view(), "title");
    };
    ASSERT_TRUE(takeSeat());
    expectPhones(true);

    ASSERT_TRUE(raceFor(1));
    expectPhones(false);

    guest->type({Key::escape, Key::left, Key::enter});
    runFrame();
    expectPhones(true);
}

TEST_F(Guest, OpensTheRoomMenuWithoutPausingAndSteersOnlyOnceItIsClosed) {
    ASSERT_TRUE(raceFor(0));
    guest->hold(Key::a, true);
    guest->send(EventKind::padButtonDown, padCode(2, indexOf(PadButton::start)));
    guest->hold(Key::d, true);
    guest->send(EventKind::pointerMove, 0, 30, 40);
    // The phase stays at racing while the menu is open. The pointer still moves, but the sampled
    // controls are neutral.
    EXPECT_EQ(game().session.lobbyScreen, LobbyScreen::raceInProgress);
    EXPECT_EQ(guest->state.phase, Phase::racing);
    EXPECT_EQ(guest->state.pointer, (Point{30, 40}));
    EXPECT_EQ(sampleLocalControls(guest->state), Inputs{});

    guest->type({Key::escape});
    guest->hold(Key::w, true);
    EXPECT_EQ(sampleLocalControls(guest->state)[0], BoatInput{.stickY = -1});
}

/// The bytes of the scene that the renderer would be given.
std::string sceneOf(Game& game) {
    const std::span<const SceneInstance> instances = describeView(game, 0).value().instances;
    // Copies the bytes out, so that a scene can still be compared after another one has been
    // described.
    return {reinterpret_cast<const char*>(instances.data()), instances.size_bytes()};
}

TEST_F(Guest, SeesBoatsAtTheirSmoothingOffsetsWithoutMovingThem) {
    ASSERT_TRUE(raceFor(0));
    GameState& state = guest->state;
    const float length = state.race.course.length;
    const Boat finished{.distance = length, .lateral = -3, .finishTime = 50};

    // Boat 0 would reach length + 2 at height -1 and is held at the finish and at height 0. Boat 1
    // takes its offsets in full: length - 9 - 1 gives length - 10, and 1 + 0.5 gives height 1.5.
    // The finished boat ignores its offsets, and the last one, at 1 - 2, is held at 0.
    state.race.boats = {{{.distance = length - 1}, {.distance = length - 9, .height = 1}, finished, {.distance = 1}}};
    state.net.smoothing = {{{.distance = 3, .height = -1}, {2, -1, 0.5F, 0.25F}, {1, -1, 1, 1}, {.distance = -2}}};
    const GameState before = state;
    const std::string smoothed = sceneOf(game());
    EXPECT_TRUE(state == before);

    // The same places written out by hand, with no smoothing left to add, must give the same scene
    // byte for byte.
    state.race.boats = {{{.distance = length},
                         {.distance = length - 10, .lateral = 2, .heading = 0.25F, .height = 1.5F},
                         finished,
                         {}}};
    state.net.smoothing = {};
    EXPECT_TRUE(sceneOf(game()) == smoothed);
}

// The join text and LAN mode would each start something by themselves. Smoke mode has to overrule
// both.
TEST(StartUp, TheSmokeTestNeitherJoinsARoomNorServesPhones) {
    FakeNetwork network(1);
    const RunningGame smoke({.joinText = textOf(testCode), .lanMode = true, .smokeMode = true},
                            std::make_unique<FakeCourier>(network));
    EXPECT_FALSE(smoke.game->roomClient.inFlight);
    EXPECT_FALSE(smoke.game->phones.running);
}

} // namespace
} // namespace kestrovane
