/*
 * Plays whole races, cups and menus by sending input events and running frames on a RunningGame,
 * then looks at the state they lead to. Playing turns a Command into the events of the current
 * device, and PlayingBy repeats a test for keys, pad and mouse. A helper steers boat 0 with the
 * CPU racer's input, so that races really end. The last test feeds random events and frame times
 * instead, with a courier that answers at once, and checks that boats and sound stay within
 * bounds.
 */
#include "app/running_game.h"
#include "base/random.h"
#include "game/cpu_racer.h"
#include "game/race_step.h"

#include <cmath>
#include <set>

// The game as a player meets it: only events and frames go in.

namespace kestrovane {
namespace {

// The order must match the names in deviceName, which are looked up by index.
enum class Device { keys, pad, mouse };

/// One command, as each device gives it.
struct Command {
    Key key;
    PadButton padButton;
    // In pixels of the 1280 by 800 window that RunningGame::frame draws.
    Point click;
};

namespace title {
constexpr Command start{Key::enter, PadButton::start, {1072, 640}};
constexpr Command previousRiver{Key::left, PadButton::dpadLeft, {80, 658}};
constexpr Command nextRiver{Key::right, PadButton::dpadRight, {350, 658}};
constexpr Command fewerPlayers{Key::down, PadButton::dpadDown, {425, 658}};
constexpr Command morePlayers{Key::up, PadButton::rightShoulder, {620, 658}};
constexpr Command cup{Key::c, PadButton::x, {780, 658}};
constexpr Command remix{Key::y, PadButton::y, {300, 740}};
constexpr Command swapPads{Key::k, PadButton::back, {530, 740}};
constexpr Command guide{Key::h, PadButton::b, {1148, 60}};
constexpr Command online{Key::l, PadButton::leftShoulder, {914, 60}};
} // namespace title

namespace paused {
constexpr Command resume{Key::p, PadButton::a, {640, 347}};
constexpr Command restart{Key::r, PadButton::x, {640, 417}};
constexpr Command guide{Key::h, PadButton::back, {640, 487}};
constexpr Command riverSelect{Key::m, PadButton::y, {640, 557}};
} // namespace paused

namespace results {
constexpr Command next{Key::space, PadButton::a, {825, 641}};
constexpr Command riverSelect{Key::escape, PadButton::b, {421, 641}};
} // namespace results

constexpr Command pauseButton{Key::escape, PadButton::start, {640, 47}};
// The click lands in a corner, away from the buttons listed above.
constexpr Command leaveGuide{Key::escape, PadButton::b, {10, 10}};

class Playing : public testing::Test, protected RunningGame {
protected:
    // Both events arrive before any frame, so the game has to act on the press itself and not on a
    // button found down later.
    void tap(PadButton button) {
        send(EventKind::padButtonDown, indexOf(button));
        send(EventKind::padButtonUp, indexOf(button));
    }

    void click(Point point) {
        send(EventKind::pointerPress, 1, point.x, point.y);
        send(EventKind::pointerRelease, 1, point.x, point.y);
    }

    // Ends with a frame of no time, which lets the game respond and draw while the race clock
    // stands still.
    void press(const Command& command) {
        switch (device) {
        case Device::keys: type({command.key}); break;
        case Device::pad: tap(command.padButton); break;
        case Device::mouse: click(command.click); break;
        }
        frame(0);
    }

    // An eighth of a second is exact in binary, so whole seconds split without rounding: wait(5)
    // is 40 frames. Any remainder costs a full frame.
    void wait(float seconds) {
        for (; seconds > 0; seconds -= 0.125F) {
            frame(0.125F);
        }
    }

    /// Paddles to the results, steering as a CPU racer would.
    void raceToResults() {
        // The bound of 2000 frames is 200 s of play, so a race that never ends fails the assertion
        // below instead of hanging.
        for (int frames = 0; frames < 2000 && state.underWay(); ++frames) {
            steer(cpuRacerInput(state.race, 0));
            frame(0.1F);
        }
        // Lets go of everything, or held keys would carry over into the menus and the next race.
        steer({});
        ASSERT_EQ(state.phase, Phase::results);
        ASSERT_TRUE(boat.finished());
    }

    // Forward is a negative stickY, hence the changed sign for the trigger. Keys know only on and
    // off, so a sideways wish of 0.4 or less presses neither. The mouse run paddles with the keys
    // as well.
    void steer(const BoatInput& input) {
        if (device == Device::pad) {
            send(EventKind::padAxis, indexOf(PadAxis::leftX), input.stickX);
            send(EventKind::padAxis, indexOf(PadAxis::rightTrigger), -input.stickY);
        } else {
            hold(Key::a, input.stickX < -0.4F);
            hold(Key::d, input.stickX > 0.4F);
            hold(Key::w, input.stickY < 0);
        }
    }

    // Refers to the boat's place inside the state, so it shows the player's boat in every later
    // race too.
    const Boat& boat = state.race.boats[0];
    Device device = Device::keys;
};

class PlayingBy : public Playing, public testing::WithParamInterface<Device> {
protected:
    PlayingBy() { device = GetParam(); }
};

std::string deviceName(const testing::TestParamInfo<Device>& run) {
    constexpr const char* names[] = {"Keys", "Pad", "Mouse"};
    return names[indexOf(run.param)];
}
INSTANTIATE_TEST_SUITE_P(Each, PlayingBy, testing::Values(Device::keys, Device::pad, Device::mouse), deviceName);

// The player count starts at 1 and wraps round: fewer gives 4, fewer again 3, and more 4. The
// first river is alpine, so the next one is swamp. The seed after one remix is always the same
// number.
TEST_P(PlayingBy, TheTitleScreenSetsUpTheRace) {
    press(title::guide);
    EXPECT_EQ(state.phase, Phase::guide);
    for (const Command& command : {leaveGuide, title::nextRiver, title::fewerPlayers, title::fewerPlayers,
                                   title::morePlayers, title::remix, title::swapPads, title::start}) {
        press(command);
    }
    EXPECT_EQ(state.phase, Phase::countdown);
    EXPECT_EQ(state.race.course.riverKind, RiverKind::swamp);
    EXPECT_EQ(state.race.course.seed, 429584);
    EXPECT_EQ(state.race.humanCount, 4);
    EXPECT_TRUE(state.setup.firstPadDrivesP2);
}

TEST_P(PlayingBy, ASingleRaceIsPausedRestartedFinishedAndRunAgain) {
    press(title::start);
    // Taken after a frame of no time, before the countdown has moved. A restart and a new run must
    // both return to exactly this block, course included.
    const RaceBlock atStart = state.race;
    wait(5);
    press(pauseButton);
    press(paused::guide);
    EXPECT_EQ(state.phase, Phase::guide);
    wait(1);
    press(leaveGuide);
    wait(1);
    press(paused::resume);
    EXPECT_EQ(state.phase, Phase::racing);
    // Of the 5 s waited, 3 go to the countdown. The seconds spent in the guide and in the pause
    // menu add nothing.
    EXPECT_NEAR(state.race.raceClock, 2, 0.02);

    press(pauseButton);
    press(paused::restart);
    EXPECT_EQ(state.race, atStart);
    raceToResults();

    press(results::next);
    EXPECT_EQ(state.race, atStart);
    EXPECT_EQ(state.cupPoints, PerBoat<int>{});
    press(pauseButton);
    press(paused::riverSelect);
    EXPECT_EQ(state.phase, Phase::title);
}

// Going back from alpine wraps round to canyon, so the cup runs canyon, alpine, swamp. Each race
// is restarted once before it is finished, which must not disturb the points already won.
TEST_P(PlayingBy, ACupAddsUpThePointsOfThreeRivers) {
    press(title::cup);
    press(title::previousRiver);
    press(title::start);
    PerBoat<int> points{};
    for (const RiverKind river : {RiverKind::canyon, RiverKind::alpine, RiverKind::swamp}) {
        if (state.phase == Phase::results) {
            press(results::next);
        }
        press(pauseButton);
        press(paused::restart);
        raceToResults();
        EXPECT_EQ(state.race.course.riverKind, river);
        EXPECT_EQ(state.setup.bestTime[indexOf(river)], boat.finishTime);
        for (std::size_t index = 0; index < boatCount; ++index) {
            const Boat& scorer = state.race.boats[index];
            // The number of strictly faster finishers picks the award, so equal times earn equal
            // points. With four boats it is at most 3, the last index of the array. A boat that
            // has not finished gets nothing.
            const auto faster = std::ranges::count_if(state.race.boats, [&scorer](const Boat& other) {
                return other.finished() && other.finishTime < scorer.finishTime;
            });
            points[index] += scorer.finished() ? std::array{10, 6, 4, 2}[faster] : 0;
        }
        EXPECT_EQ(state.cupPoints, points);
    }
    // One device goes on to a new cup, which clears the points, and the others return to the
    // title. Either way the cup's first river is selected again.
    if (device == Device::keys) {
        press(results::next);
        EXPECT_EQ(state.cupPoints, PerBoat<int>{});
    } else {
        press(results::riverSelect);
        EXPECT_EQ(state.phase, Phase::title);
    }
    EXPECT_EQ(state.race.course.riverKind, RiverKind::canyon);
}

TEST_P(PlayingBy, TheLobbyOpensOutsideSeedEntryAndKnowsOfACtrlKeyAlreadyDown) {
    // Opens seed entry, during which the lobby command has to be ignored on every device.
    type({Key::n});
    press(title::online);
    EXPECT_FALSE(game->session.lobbyOpen());

    state.seedEntry = false;
    // Ctrl goes down before the lobby opens, yet the C typed there must not count as a letter of
    // the code. Losing the focus forgets Ctrl, so the second C is the only letter entered. Neither
    // may reach the title screen, where C chooses the cup.
    hold(Key::ctrl, true);
    press(title::online);
    type({Key::c});
    EXPECT_EQ(game->session.lobbyScreen, LobbyScreen::raceOnline);

    send(EventKind::focusLost, 0);
    type({Key::c});
    EXPECT_EQ(game->session.codeLength, 1U);
    EXPECT_FALSE(state.setup.cupFormat);
}

TEST_F(Playing, ABestTimeIsSavedOnceAndComesBackWithItsSeed) {
    const std::filesystem::path file = data / "Kestrovane/42.txt";
    // The first click opens seed entry and the one after the digits leaves it. The seed then names
    // the file, 42.txt.
    click({100, 740});
    type({Key::digit4, Key::digit2});
    click({640, 400});
    press(title::start);
    raceToResults();
    const float best = boat.finishTime;
    const std::string saved = contentsOf(file);
    EXPECT_EQ(saved, std::to_string(best) + " 0.000000 0.000000\n");

    // Neither staying on the results nor an equal time writes it again.
    std::filesystem::rename(file, data / "aside");
    wait(1);
    press(results::next);
    raceToResults();
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::rename(data / "aside", file);

    press(results::riverSelect);
    // A remix changes the seed, which has no saved time yet, so the best time drops to 0. Typing
    // 42 again must bring it back from the file.
    press(title::remix);
    EXPECT_EQ(state.setup.bestTime[0], 0);
    type({Key::n, Key::digit4, Key::digit2, Key::enter});
    frame(0);
    EXPECT_EQ(state.setup.bestTime[0], best);
}

TEST_F(Playing, ABestTimeThatCannotBeSavedIsReportedOnceAndKept) {
    // A plain file now has the folder's name, so the folder cannot be created and saving fails.
    std::ofstream(data / "Kestrovane") << "in the folder's way";
    press(title::start);
    const DefaultLogColour colour;
    testing::internal::CaptureStderr();
    raceToResults();
    wait(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: Failed to write personal best\n");
    EXPECT_EQ(state.setup.bestTime[0], boat.finishTime);
}

TEST_F(Playing, ATapBetweenTwoStepsIsNeverLost) {
    press(title::start);
    wait(3);
    // Each press is followed by a frame of no time, so both are still waiting when a single step
    // runs and must be served by it together.
    for (const Device tapper : {Device::keys, Device::pad}) {
        device = tapper;
        state.race.boats[0].item = ItemKind::boost;
        press({Key::space, PadButton::a, {}});
        press({Key::e, PadButton::x, {}});
        frame(fixedStepSeconds);
        EXPECT_GT(boat.surgeTimer, strongSurgeAbove);
        EXPECT_EQ(boat.item, ItemKind::none);
        // Gives the surge time to recharge before the second device tries.
        wait(1);
    }

    // The key is down at the step before and at the step after, so only a remembered release can
    // tell the new press from the old hold.
    hold(Key::space, true);
    wait(1);
    hold(Key::space, false);
    hold(Key::space, true);
    frame(fixedStepSeconds);
    EXPECT_GT(boat.surgeTimer, strongSurgeAbove) << "a release between two steps counts too";
}

TEST_F(Playing, AHeldKeyOrStickGivesItsCommandOnce) {
    hold(Key::up, true);
    hold(Key::up, true);
    EXPECT_EQ(state.setup.players, 2);
    // Two moves lead from alpine to canyon: one for the first push and one for the last 0.9.
    // Falling to 0.3 does not end a push but 0.2 does. If it did, a third move would come round to
    // alpine again.
    for (const float x : {0.6F, 0.7F, 1.0F, 0.3F, 0.9F, 0.2F, 0.9F}) {
        send(EventKind::padAxis, indexOf(PadAxis::leftX), x);
    }
    EXPECT_EQ(state.setup.river, RiverKind::canyon);

    type({Key::escape});
    // Called directly because frame accepts only a drawn frame.
    EXPECT_EQ(runGameFrame(*game, {1280, 800}, 0), FrameOutcome::quit);
}

TEST_F(Playing, OfflineEverythingStandsStillWhileMinimised) {
    for (const Phase phase : {Phase::title, Phase::countdown, Phase::racing}) {
        state.phase = phase;
        const GameState before = state;
        tickWithoutDrawing(*game, 0.1F);
        EXPECT_TRUE(state == before) << indexOf(phase);
    }
}

/// A room of two that answers at once: its maker hosts, and whoever joins finds a race beginning.
class ObligingRoom final : public RoomCourier {
public:
    // The answer is ready before launch returns, so completed is always true and there is nothing
    // to cancel.
    ErrorCode launch(const RoomRequest& request) override {
        result_ = run(request);
        return ErrorCode::None;
    }
    bool completed() const override { return true; }
    void cancel() override {}
    RoomResult await() override { return result_; }

    RoomResult run(const RoomRequest& request) override {
        if (asksForSeat(request.op)) {
            room_ = {.code = {'A', 'B', 'C', 'D', 'E', 'F'},
                     .seat = request.op == RoomOp::join ? 1U : 0U,
                     .humans = 2,
                     .players = {true, true}};
        }
        // A new seat starts from a fresh room, so joining takes the round one past its default.
        // The raised round is what announces a race.
        room_.round += request.op == RoomOp::start || request.op == RoomOp::join ? 1 : 0;
        // Every seat repeats the caller's own input, so hostile input also comes back through the
        // room.
        room_.inputs.fill(request.input);
        return {request.op == RoomOp::leave ? RoomResultKind::left : RoomResultKind::room, room_};
    }

private:
    RoomAnswer room_;
    RoomResult result_;
};

// Relies on draw staying below 1, since the limit itself would index past the end of the arrays
// used here.
std::uint32_t drawBelow(Random& random, std::size_t limit) {
    return static_cast<std::uint32_t>(random.draw() * static_cast<float>(limit));
}

/// Mostly from `low` to `high`, and now and then something that no device would send.
float drawHostile(Random& random, float low, float high) {
    constexpr float oddities[] = {NAN, INFINITY, -INFINITY, 3e38F, -3e38F, 1e-44F, -0.0F, -700};
    return random.draw() < 0.1F ? oddities[drawBelow(random, std::size(oddities))] : blend(low, high, random.draw());
}

InputEvent drawEvent(Random& random) {
    InputEvent event{static_cast<EventKind>(drawBelow(random, 13))};
    // The mixed ranges make small, meaningful codes common and still send some far outside any
    // table.
    const std::uint32_t codeRanges[] = {8, 16, 128, 128, 300, 0x7fffffff};
    event.code = drawBelow(random, codeRanges[drawBelow(random, std::size(codeRanges))]);
    // Relies on the pointer kinds standing first in EventKind. They get window coordinates and the
    // others an axis value.
    const bool pointing = event.kind <= EventKind::pointerRelease;
    event.x = pointing ? drawHostile(random, -20, 1300) : drawHostile(random, -1, 1);
    event.y = drawHostile(random, -20, 820);
    return event;
}

// Every comparison with a NaN is false, so a boat that has picked one up fails here as well.
bool isAfloat(const Boat& boat) {
    return std::abs(boat.lateral) < 40 && boat.distance >= 0 && boat.distance <= 615 && std::abs(boat.speed) < 40;
}

// Its real judges are the sanitizers. Spells of frantic input alternate with calm ones, in which races can end.
TEST_F(Playing, AnyStreamOfEventsAndFrameTimesIsSurvived) {
    game->roomClient.courier = std::make_unique<ObligingRoom>();
    // A fixed seed repeats the same run, so the frame number printed on failure can be reached
    // again.
    Random random(1);
    std::set<std::pair<bool, Phase>> seen;
    std::array<float, 16> samples{};
    for (int frames = 0; frames < 100'000; ++frames) {
        const bool frantic = frames % 2000 < 1000;
        for (std::uint32_t events = frantic ? drawBelow(random, 12) : 0; events > 0; --events) {
            handleEvent(*game, drawEvent(random));
        }
        // Random keys may ask to quit, and frame would then fail because nothing was drawn.
        state.quitRequested = false;
        const float seconds = drawHostile(random, 0, frantic ? 0.05F : 0.3F);
        // Of every 50 frames one is drawn, one runs as if minimised and the rest only update the
        // game, which lets the run be long.
        if (frames % 50 == 0) {
            frame(seconds);
        } else if (frames % 50 == 1) {
            tickWithoutDrawing(*game, seconds);
        } else {
            updateGame(*game, seconds);
        }
        soundStep(game->audio, state);
        mixAudio(game->audio, samples);

        ASSERT_TRUE(std::ranges::all_of(state.race.boats, isAfloat)) << frames;
        ASSERT_LT(std::abs(samples.back()), 1) << frames;
        seen.emplace(state.net.online, state.phase);
    }
    // Proves that the random input got everywhere it should: a phase never reached would leave the
    // checks above saying nothing about it.
    EXPECT_EQ(seen.size(), 9) << "six phases offline, and countdown, racing and results online";
}

} // namespace
} // namespace kestrovane
