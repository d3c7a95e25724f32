/*
 * Checks the screens around a race: title, results, pause camera, buttons, lobby and room. The
 * tests change the game state, session or client, and each look, read or build then makes the
 * overlay anew, so a change shows at the next call. Where texts are compared as a row, the order
 * in which they are drawn is part of the expectation. Two tests at the end cover what happens when
 * the glyph atlas or the instance list runs out.
 */
#include "online/lobby_buttons.h"
#include "scene/camera.h"
#include "ui/palette.h"
#include "ui/viewer.h"

namespace kestrovane {
namespace {

class Screens : public testing::Test, protected Viewer {
protected:
    ShownPanel buttonOf(std::string_view label) { return findText(look(), label).value().panel.value(); }

    bool seenThrough(CameraMode mode, std::size_t viewBoat) {
        SceneBlock expected;
        followBoat(expected, state.race, viewBoat, state.animClock, mode);
        // A failed build counts as a mismatch, and then the scene is not looked at. Comparing the
        // eye position is enough to tell the cameras apart here.
        return build() && view->scene.block.eye == expected.eye;
    }
};

TEST_F(Screens, TitleShowsWhatWasChosen) {
    // The best time of swamp is the second one, 75.5 s or 1:15.50. Canyon has none in this list,
    // so its value is zero and the line is left out.
    state.setup = {.players = 2, .river = RiverKind::swamp, .seed = 42, .bestTime = {10, 75.5F}, .cupFormat = true};
    EXPECT_TRUE(shows("Gator Bend|<|>|2 + 2 CPU|3-river cup|START CUP"));
    EXPECT_TRUE(shows("N #000042"));
    EXPECT_TRUE(shows("Best 1:15.50"));
    state.setup.river = RiverKind::canyon;
    EXPECT_EQ(read().find("Best"), std::string::npos);
}

TEST_F(Screens, TitleTellsWhomTheFirstPadDrives) {
    state.setup.firstPadDrivesP2 = true;
    EXPECT_TRUE(shows("H Controls / B on pad"));
    // The pad count covers all slots, so a lone pad in the third slot counts as one. The choice of
    // P2 takes effect once there are two players; with one player the pad still drives P1.
    state.pads[2].connected = true;
    EXPECT_TRUE(shows("K Pad 1 = P1 / 1 pads"));
    state.setup.players = 2;
    EXPECT_TRUE(shows("K Pad 1 = P2 / 1 pads"));
}

TEST_F(Screens, SeedEntryShowsTheDigitsAndHidesTheWayOnline) {
    EXPECT_TRUE(shows("Online"));
    state.seedEntry = true;
    // Dashes stand for the seed until the first digit is typed, and then the number is padded to
    // six digits, 123 to 000123.
    EXPECT_TRUE(shows("------"));
    EXPECT_FALSE(shows("Online"));
    state.typedDigits = 3;
    state.typedSeed = 123;
    EXPECT_TRUE(shows("000123"));
}

TEST_F(Screens, ResultsRankARaceByTimeAndACupByPoints) {
    race(2);
    state.phase = Phase::results;
    // Boats 1 and 2 share a time and the other two do not finish, so boat 3 at 190 ranks before
    // boat 0 at 100. A row reads place, name, time, pickups and points.
    boat(1).finishTime = 60;
    boat(1).pickupCount = 5;
    boat(2).finishTime = 60;
    state.cupPoints = {9, 7, 7, 7};
    state.cupTime = {0, 130, 120, 130};
    EXPECT_TRUE(shows("1st|P2|1:00.00|5|7|2nd|Sunny|1:00.00|0|7|3rd|Echo|DNF|0|7|4th|P1|DNF|0|9"));
    // By points boat 0 leads with 9, although it did not finish this race. The other three are
    // level at 7, so boat 2 comes next with the shortest cup time, 120 against 130. Boats 1 and 3
    // are level even there, and boat 1, which finished, goes first.
    state.setup.cupFormat = true;
    EXPECT_TRUE(shows("1st|P1|DNF|0|9|2nd|Sunny|1:00.00|0|7|3rd|P2|1:00.00|5|7|4th|Echo|DNF|0|7"));
}

TEST_F(Screens, ResultsFollowTheCupToItsEnd) {
    state.phase = Phase::results;
    state.setup.river = RiverKind::swamp;
    EXPECT_TRUE(shows("RACE RESULTS|Gator Bend / #023861") && shows("Race again"));
    state.setup.cupFormat = true;
    // The river moves on with the round: a cup begun on swamp is at Ember Gorge in round 1 and
    // Glacier Run in round 2. Rounds count from 0, so 2 is the last of three and the heading and
    // button change.
    state.cupRound = 1;
    EXPECT_TRUE(shows("CUP STANDINGS|Ember Gorge / #023861") && shows("Next river"));
    state.cupRound = 2;
    state.newBest = true;
    EXPECT_TRUE(shows("CUP RESULTS|Glacier Run / #023861 NEW BEST") && shows("Race again"));
    state.net.online = true;
    EXPECT_FALSE(shows("Race again"));
}

TEST_F(Screens, EachPhaseLooksThroughItsOwnCamera) {
    race(2);
    player = 1;
    // Player 1 rides in the boat camera. The pause keeps that view, the results use the chase
    // camera regardless, and the guide shows the title's orbit around boat 0 whoever is looking.
    state.inBoatCamera[1] = true;
    state.phase = Phase::paused;
    EXPECT_TRUE(seenThrough(CameraMode::inBoat, 1));
    state.phase = Phase::results;
    EXPECT_TRUE(seenThrough(CameraMode::chase, 1));
    state.phase = Phase::guide;
    EXPECT_TRUE(seenThrough(CameraMode::titleOrbit, 0));
}

TEST_F(Screens, ButtonsLightUpUnderThePointerEvenWhenSelected) {
    EXPECT_EQ(buttonOf("How to play").colour, uiButton);
    state.pointer = buttonOf("How to play").box.centre();
    EXPECT_EQ(buttonOf("How to play").colour, uiButtonHover);

    // The cursor makes Delete gold even without the pointer. Under the pointer a selected button
    // needs a colour other than the usual hover one, or the selection would be lost.
    session.lobbyScreen = LobbyScreen::joinRace;
    session.cursor = deleteKey;
    EXPECT_EQ(buttonOf("Delete").colour, uiGold);
    EXPECT_EQ(buttonOf("Join room").colour, uiButton);
    state.pointer = buttonOf("Delete").box.centre();
    EXPECT_EQ(buttonOf("Delete").colour, uiInk);
}

TEST_F(Screens, KeypadShowsOnlyWhatWasTyped) {
    session.lobbyScreen = LobbyScreen::joinRace;
    // The three Qs lie past codeLength, as if left from longer input, and must not show. The next
    // texts after K are the keys A and B.
    session.typedCode = {'X', '7', 'K', 'Q', 'Q', 'Q'};
    session.codeLength = 3;
    EXPECT_TRUE(shows("ROOM CODE|X|7|K|A|B"));
}

TEST_F(Screens, RoomTellsWhoSitsWhere) {
    enterRoom(hostSeat, LobbyScreen::raceRoom);
    EXPECT_TRUE(shows("RACE ROOM|P1 / Host|WMW234|Copy link|P1|You|P2|Ready|P3|Ready|P4|Open"));
    session.room.humans = 4;
    EXPECT_TRUE(shows("All four boats are ready.|End room|Start race"));
    enterRoom(1, LobbyScreen::raceRoom);
    EXPECT_TRUE(shows("Waiting for the host to start.|Leave room|Waiting for host..."));
    enterRoom(1, LobbyScreen::raceInProgress);
    // Seat 2 is among the three people of the room but not present, so it reads Away. Seat 3 lies
    // beyond them and is run by the computer once the race is on.
    session.room.players[2] = false;
    EXPECT_TRUE(shows("RACE IN PROGRESS|P2 / You|WMW234|P1|Host|P2|You|P3|Away|P4|CPU"));
}

TEST_F(Screens, InARoomTheGravestStatusWins) {
    enterRoom(1, LobbyScreen::none);
    // A text alone is not enough: it shows while statusTimer runs. The later causes are added
    // without clearing the earlier ones, so each has to win over all before it.
    session.statusText = "Invite link copied.";
    EXPECT_TRUE(read().ends_with("|Room Esc|"));
    session.statusTimer = 1;
    EXPECT_TRUE(shows("Room Esc|Invite link copied."));
    session.startPending = true;
    EXPECT_TRUE(shows("Room Esc|Starting race..."));
    session.sinceSnapshot = 1.7F;
    EXPECT_TRUE(shows("Room Esc|Waiting for the host..."));
    session.sinceAnswer = 2.3F;
    EXPECT_TRUE(shows("Room Esc|Reconnecting..."));
}

TEST_F(Screens, OnlyAGuestInARaceMissesSnapshots) {
    // enterRoom leaves this field alone, so the old snapshot age stays in force for the host's
    // race and for both guest screens outside one.
    session.sinceSnapshot = 5;
    for (const auto& [seat, screen] :
         {std::pair{0, LobbyScreen::none}, {1, LobbyScreen::raceRoom}, {1, LobbyScreen::afterRace}}) {
        enterRoom(seat, screen);
        const std::optional<ShownText> note = findText(look(), "Waiting for the host...");
        // The same words may appear as a plain note, so just the gold colour counts as the
        // warning.
        EXPECT_TRUE(!note || note->colour != uiGold) << read();
    }
}

TEST_F(Screens, OutsideARoomALeaveHidesTheStatus) {
    session.lobbyScreen = LobbyScreen::raceOnline;
    showStatus(session, "Creating room...", 1);
    client.inFlight = true;
    EXPECT_TRUE(shows("Creating room..."));
    session.leavePending = true;
    EXPECT_TRUE(shows("Leaving previous room..."));
    session.leavePending = false;
    // A leave that is already running hides the status just as one that is still waiting does.
    client.runningOp = RoomOp::leave;
    EXPECT_TRUE(shows("Leaving previous room..."));
}

TEST_F(Screens, AFullAtlasIsClearedForAScreenAndReportedForTheLobby) {
    const std::string title = read();
    clearGlyphAtlas(*atlas);
    // Puts the shelf at the bottom edge, so that an empty atlas has no room for a glyph. The title
    // can come out unchanged because the build clears the atlas and tries again.
    atlas->shelf.rowY = atlasSide;
    EXPECT_EQ(read(), title);

    // The title's glyphs are in the atlas again, but the lobby needs further ones. Here the build
    // hands back the error instead of clearing.
    atlas->shelf.rowY = atlasSide;
    session.lobbyScreen = LobbyScreen::raceOnline;
    EXPECT_EQ(build().error(), ErrorCode::AtlasPixelsFull);
}

TEST_F(Screens, AScreenThatCanNeverFitHasNoOverlay) {
    // As many letters as the list has slots, so together with the rest of the title they cannot
    // fit, even after clearing the atlas. The build still succeeds, with a count of zero.
    const std::string endless(maxUiInstances, 'x');
    state.toastText = endless;
    state.toastTimer = 1;
    const Result<std::size_t> count = build();
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, 0U);
}

} // namespace
} // namespace kestrovane
