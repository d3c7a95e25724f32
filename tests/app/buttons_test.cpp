// The interface draws the buttons and other layers hit-test them, so only the whole game can tell that they agree.

#include "app/events.h"
#include "app/frame.h"
#include "game/views.h"
#include "support/online/fixtures.h"
#include "support/overlay/overlay_reader.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

/// Someone who finds buttons by looking at them, and has only a mouse.
struct MousePlayer {
    // Room requests go to `server`, where a test sets the answer in `result` and reads the
    // requests from `sent`.
    MousePlayer() { game->roomClient.courier = std::make_unique<ScriptedCourier>(server); }

    // Describes the view afresh on each call, so every click is aimed at what the current state
    // shows.
    std::span<const UiInstance> look(std::size_t view = 0) { return describeView(*game, view).value().overlay; }
    // Takes a point on the window's canvas, which matches a view's own canvas only while there is
    // a single view.
    void clickAt(Point point) { handleEvent(*game, {EventKind::pointerPress, 1, point.x, point.y}); }
    // Aims at the panel behind the text. When the text or its panel is not there, `value()` throws
    // and the test fails at that step.
    void click(std::string_view label) { clickAt(findText(look(), label).value().panel.value().box.centre()); }
    bool sees(std::string_view words) { return findText(look(), words).has_value(); }

    /// The arrow before (-1) or after (1) a value on the title screen.
    void clickArrow(std::string_view value, int side) {
        const std::vector<ShownText> texts = readTexts(look());
        // Both arrows come just before their value among the texts read, the left one first: for a
        // value at index 5 they are at 3 and 4.
        const auto valueText = std::ranges::find(texts, value, &ShownText::words);
        // A failed assertion leaves only this helper; the test that called it carries on.
        ASSERT_NE(valueText, texts.end()) << value;
        clickAt(valueText[side < 0 ? -2 : -1].panel.value().box.centre());
    }

    /// The buttons with a picture for a label: those in the top middle of a view, from the left.
    std::vector<Point> pictureButtons(std::size_t view) {
        std::vector<Point> middles;
        for (const UiInstance& instance : look(view)) {
            const Rect box{instance.rect.x, instance.rect.y, instance.rect.z, instance.rect.w};
            // The bounds apply to the panel's top left corner, in the canvas of the view itself.
            if (instance.kind == UiKind::roundedRect && box.y < 30 && box.x > 400 && box.x < 900) {
                middles.push_back(box.centre());
            }
        }
        // The overlay's order is that of painting, so sorting by x is what lets a test pick a
        // button by its place.
        std::ranges::sort(middles, {}, &Point::x);
        return middles;
    }

    // Goes into a room through the real buttons. The answer is put in place before the first tick,
    // which takes it in; the phase is then set by hand, and the second tick runs the session with
    // it.
    void enter(const RoomAnswer& room, Phase phase) {
        click("Online");
        click("Create room");
        server.result = {.kind = RoomResultKind::room, .answer = room};
        tickOnlineSession(game->online(), 0);
        state.phase = phase;
        tickOnlineSession(game->online(), 0);
    }

    // Must stay declared above `state` and `session`, which refer into it, because members are
    // initialised in the order of their declaration.
    std::unique_ptr<Game> game = std::make_unique<Game>(Options{.serverOrigin = testOrigin}, TestGame().clipboard);
    CourierScript server;
    GameState& state = game->state;
    OnlineSession& session = game->session;
};

// Each arrow is found through the value beside it, so every step also checks the one before. The
// rivers go from Glacier Run to Gator Bend and back, then one further left, which wraps round to
// the last. The players go from 1 to 2 to 3 and back to 2.
TEST(Buttons, OfTheTitleScreenChangeWhatTheyStandBeside) {
    MousePlayer player;
    player.clickArrow("Glacier Run", 1);
    player.clickArrow("Gator Bend", -1);
    player.clickArrow("Glacier Run", -1);
    EXPECT_EQ(player.state.setup.river, RiverKind::canyon);
    player.clickArrow("1 + 3 CPU", 1);
    player.clickArrow("2 + 2 CPU", 1);
    player.clickArrow("3 + 1 CPU", -1);
    EXPECT_EQ(player.state.setup.players, 2U);
    player.click("Single race");
    EXPECT_TRUE(player.sees("3-river cup"));
    player.click("How to play");
    player.click("HOW TO RACE");
    player.click("START CUP");
    EXPECT_EQ(player.state.phase, Phase::countdown);
}

TEST(Buttons, IncludeTheHintsAtTheFootOfTheTitleScreen) {
    MousePlayer player;
    // Aims at the words' own box, where `click` would need a panel behind them.
    const auto clickWords = [&](std::string_view words) {
        player.clickAt(findText(player.look(), words).value().box.centre());
    };
    // The pad hint clicked at the end needs a connected pad, and a second player to whom the pad
    // can be handed.
    player.state.setup.players = 2;
    player.state.pads[0].connected = true;
    // The hint spells out the seed, so this has to come before the remix changes it.
    clickWords("N #023861");
    player.click("ENTER A RIVER SEED");
    clickWords("Y Remix");
    EXPECT_NE(player.state.setup.seed, defaultSeed);
    clickWords("K Pad 1 = P1 / 1 pads");
    EXPECT_TRUE(player.state.setup.firstPadDrivesP2);
}

// Phases are set directly, without running a race to reach them. Only `Next river` moves the
// course on, from alpine to swamp; the other buttons must leave it alone.
TEST(Buttons, OfThePauseMenuAndTheResultsLeadWhereTheySay) {
    const struct {
        Phase from;
        bool cup;
        std::string_view label;
        Phase to;
        RiverKind river;
    } cases[] = {
        {Phase::paused, false, "A Resume", Phase::racing, RiverKind::alpine},
        {Phase::paused, true, "X Restart race", Phase::countdown, RiverKind::alpine},
        {Phase::paused, false, "View How to play", Phase::guide, RiverKind::alpine},
        {Phase::paused, false, "Y River select", Phase::title, RiverKind::alpine},
        {Phase::results, false, "M River select", Phase::title, RiverKind::alpine},
        {Phase::results, false, "Race again", Phase::countdown, RiverKind::alpine},
        {Phase::results, true, "Next river", Phase::countdown, RiverKind::swamp},
    };
    for (const auto& [from, cup, label, to, river] : cases) {
        // A new game for each case keeps one button's effect out of the next.
        MousePlayer player;
        player.state.setup.cupFormat = cup;
        player.state.phase = from;
        player.click(label);
        EXPECT_EQ(player.state.phase, to) << label;
        EXPECT_EQ(player.state.race.course.riverKind, river) << label;
    }
}

/// Where a point of one view's canvas lies on the window's.
Point inWindow(Point point, std::size_t view, std::size_t views) {
    // Two views are shown at half size, centred one above the other; otherwise each takes a
    // quarter of the window. The point (700, 20) of view 1 lands on (670, 410) with two views and
    // on (990, 10) with four.
    constexpr Point halves[] = {{320, 0}, {320, 400}};
    constexpr Point quarters[] = {{0, 0}, {640, 0}, {0, 400}, {640, 400}};
    const Point corner = views == 2 ? halves[view] : quarters[view];
    return views == 1 ? point : Point{corner.x + point.x / 2, corner.y + point.y / 2};
}

// Runs through every number of players, as the views' places on the window depend on it. From the
// left, the first picture button pauses and the second switches the camera.
TEST(Buttons, OfEveryViewPauseAndSwitchItsOwnCamera) {
    for (std::size_t players = 1; players <= boatCount; ++players) {
        MousePlayer player;
        player.state.setup.players = players;
        player.click("RACE");
        for (std::size_t view = 0; view < players; ++view) {
            // Read once and used for both clicks, so switching the camera must not move the
            // buttons.
            const std::vector<Point> buttons = player.pictureButtons(view);
            ASSERT_EQ(buttons.size(), 2U);
            player.clickAt(inWindow(buttons[1], view, viewCount(player.state)));
            EXPECT_TRUE(player.state.inBoatCamera[view]) << view << " of " << players;
            player.clickAt(inWindow(buttons[0], view, viewCount(player.state)));
            // Resuming brings the race back for the next view's turn. This click goes through no
            // `inWindow`, so the pause menu has to fill the window as one view.
            player.click("A Resume");
        }
    }
}

TEST(Buttons, OfTheKeypadTypeDeletePasteAndJoin) {
    MousePlayer player;
    player.click("Online");
    player.click("Join by code");
    // Deleting after each key empties the code again, so every key is checked as the first and
    // only character.
    for (const char key : roomCodeAlphabet) {
        player.click({&key, 1});
        // `typedCode` has room for a whole code, so only its first `codeLength` characters are
        // compared.
        EXPECT_EQ(textOf(player.session.typedCode).substr(0, player.session.codeLength), std::string(1, key));
        player.click("Delete");
    }
    TestGame::clipboardText = textOf(testCode);
    player.click("Paste link");
    player.click("Join room");
    // Being the first request sent, it also shows that neither typing nor pasting sent one.
    EXPECT_EQ(player.server.sent.at(0).op, RoomOp::join);
    EXPECT_EQ(player.server.sent.at(0).code, testCode);
}

TEST(Buttons, CalledBackGoBackOneScreen) {
    MousePlayer player;
    player.click("Online");
    player.click("Join by code");
    player.click("Back");
    EXPECT_EQ(player.session.lobbyScreen, LobbyScreen::raceOnline);
    player.click("Back");
    EXPECT_EQ(player.session.lobbyScreen, LobbyScreen::none);
}

// Only the host can start a race, and the course asked for depends on the button: `Race again`
// keeps canyon, while `Next river` wraps from canyon, the last, to alpine.
TEST(Buttons, OfTheHostStartTheRiverTheyName) {
    const std::tuple<Phase, std::string_view, RiverKind> cases[] = {
        {Phase::title, "Start race", RiverKind::canyon},
        {Phase::results, "Race again", RiverKind::canyon},
        {Phase::results, "Next river", RiverKind::alpine},
    };
    for (const auto& [phase, label, river] : cases) {
        MousePlayer player;
        player.enter(testRoom(hostSeat, phase == Phase::title ? 0 : 1), phase);
        player.click(label);
        EXPECT_TRUE(player.sees("Starting race...")) << label;
        EXPECT_EQ(player.session.startCourse, river) << label;
    }
}

// Covers both seats in three phases, six games in all.
TEST(Buttons, OfARoomShareItAndLeaveItAtAnyTime) {
    for (const std::size_t seat : {0, 1}) {
        for (const Phase phase : {Phase::title, Phase::racing, Phase::results}) {
            MousePlayer player;
            player.enter(testRoom(seat, phase == Phase::title ? 0 : 1), phase);
            if (phase == Phase::title) {
                // The clipboard text is shared by all the games, so a link left by the previous
                // seat would satisfy the check below.
                TestGame::clipboardText.clear();
                player.click("Copy link");
                EXPECT_NE(TestGame::clipboardText.find(textOf(testCode)), std::string::npos);
            } else if (phase == Phase::racing) {
                // During a race the room's buttons are behind this one. It is opened, closed with
                // `Resume` and opened again, so that the button for leaving can be found
                // afterwards.
                player.click("Room Esc");
                player.click("Resume");
                player.click("Room Esc");
            }
            // The same step has another label for the host than for a guest, but both must end
            // with the player out of the room.
            player.click(seat == hostSeat ? "End room" : "Leave room");
            EXPECT_FALSE(player.session.inRoom);
        }
    }
}

} // namespace
} // namespace kestrovane
