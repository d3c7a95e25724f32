/*
 * Checks the race overlay by setting race fields by hand, building the view and comparing the
 * texts, lines and panels that come out. The fixture tests begin ten seconds into a race, with
 * boat 0 as the player. Steps within a test build on what earlier steps left behind, so their
 * order matters. Number and time formatting is checked apart from any race.
 */
#include "ui/palette.h"
#include "ui/viewer.h"
#include "ui/wording.h"

namespace kestrovane {
namespace {

class RaceHud : public testing::Test, protected Viewer {
protected:
    RaceHud() { race(); }

    /// The boats that have a chevron, in drawing order. Chevrons are the only strokes drawn before the first panel.
    std::vector<std::size_t> markedBoats() {
        std::vector<std::size_t> boats;
        const std::span overlay = look();
        // A chevron takes four lines in a row. The first, at i - 3, tells whether another chevron
        // follows, and the last, at i, carries the boat's colour. The loop ends at the first
        // instance that is not a line.
        for (std::size_t i = 3; overlay[i - 3].kind == UiKind::line; i += 4) {
            // The colour's position in the palette is the boat's index; an unknown colour gives
            // the palette's size.
            boats.push_back(std::ranges::find(seatColours, colourOf(overlay[i])) - seatColours.begin());
        }
        return boats;
    }

    std::ptrdiff_t meterBars(Rgb colour) {
        return std::ranges::count_if(look(), [&](const UiInstance& instance) {
            return instance.kind == UiKind::line && instance.style.x == 10 && colourOf(instance) == colour;
        });
    }
};

TEST(Wording, CutsTimesOffAndRoundsHalvesAwayFromZero) {
    // 83.456 s is cut to 1:23.45 where rounding would give 1:23.46, and 59.999 s must not become a
    // full minute. 0.53F is stored slightly below 0.53 yet has to read .53. Negative times show as
    // zero, and -0.4 loses its sign.
    const std::pair<TextLine, std::string_view> cases[] = {
        {formatRaceTime(83.456F), "1:23.45"}, {formatRaceTime(59.999F), "0:59.99"}, {formatRaceTime(0.53F), "0:00.53"},
        {formatRaceTime(3600), "60:00.00"},   {formatRaceTime(-1), "0:00.00"},      {formatNumber(2.5F), "3"},
        {formatNumber(-0.4F), "0"},           {formatNumber(2.25F, 1), "2.3"},      {formatNumber(0.5F, 2), "0.50"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text.view(), expected);
    }
}

TEST_F(RaceHud, TellsThePlaceAndTheGapToTheNearestRival) {
    // The gap is to the next boat ahead, and for the leader to the next one behind. In the second
    // row Sunny is just 10 m behind, but Echo, 20.5 m ahead, is named and rounded to 21. A gap of
    // 0.4 m rounds to zero and reads as level.
    const struct {
        PerBoat<float> distances;
        const char* standing;
    } cases[] = {
        {{100, 80, 93, 60}, "P1|1st|Sunny|7m back"},
        {{100, 150, 90, 120.5F}, "P1|3rd|Echo|21m ahead"},
        {{100, 100.4F, 90, 80}, "P1|2nd|Scout|level"},
        {{100, 100, 100, 100}, "P1|1st|Scout|level"},
    };
    for (const auto& [distances, standing] : cases) {
        placeBoats(distances);
        EXPECT_TRUE(shows(standing));
    }
    // All boats are still at 100, so finishing alone puts boat 3 in front.
    boat(3).finishTime = 9;
    EXPECT_TRUE(shows("2nd|Echo|finished"));

    state.race.raceClock = 0.8F;
    EXPECT_TRUE(shows("2nd|0:00.80"));
}

TEST_F(RaceHud, AnnouncesOnlyTheMostPressingNews) {
    Course& course = state.race.course;
    // Matching the end of the text also proves that no second announcement follows the expected
    // one.
    const auto announces = [&](const std::string& news) { return read().ends_with("|Grab a gem|" + news); };
    course.dropCount = 2;
    // The first fall lies at the boat itself and the second 15 m ahead, and neither is announced.
    // At 110.4 the second is 10.4 m away and reads as 10.
    course.drops = {{{100, 1}, {115, 1}}};
    EXPECT_TRUE(announces(""));
    course.drops[1].distance = 110.4F;
    EXPECT_TRUE(announces("DROP 10 m|"));
    // From here on the earlier causes stay set, so each new one has to outrank those before it.
    // Seconds to the close are rounded up: 7.2 reads as 8.
    state.race.finishCountdown = 7.2F;
    EXPECT_TRUE(announces("FINISH 8s|"));
    boat(0).height = 0.3F;
    EXPECT_TRUE(announces("AIRBORNE|"));
    boat(0).stunTimer = 0.1F;
    EXPECT_TRUE(announces("IMPACT|"));
    state.race.raceClock = 0.8F;
    EXPECT_TRUE(announces("GO!|"));
    boat(0).finishTime = 61.5F;
    EXPECT_TRUE(announces("1st FINISH|1:01.50 / 8s to close|"));
}

TEST_F(RaceHud, CountsDownWithEachPlayersOwnKeys) {
    race(2);
    state.phase = Phase::countdown;
    state.countdownTimer = 2.1F;
    player = 1;
    EXPECT_TRUE(shows("3|P2 / Arrows paddle Shift surge Period item"));
    // Two players at one keyboard need separate keys, but online the same seat has a keyboard of
    // its own and gets the first player's keys.
    state.net = {.localSeat = 1, .online = true};
    EXPECT_TRUE(shows("3|P2 / WASD paddle SPACE surge E item"));
}

TEST_F(RaceHud, ComparesAGateTimeWithTheLeadersForAWhile) {
    boat(0).splitTime[1] = 9;
    boat(2).splitTime[1] = 9.5F;
    EXPECT_TRUE(shows("GATE 2|0:09.00|FIRST THROUGH"));
    // Boat 1 now leads at this gate, so the difference is 9 - 7.75 = 1.25 s.
    boat(1).splitTime[1] = 7.75F;
    EXPECT_TRUE(shows("+1.25s to leader"));
    // The split of 9 s is now 2.5 s old, which is too old to show.
    state.race.raceClock = 11.5F;
    EXPECT_FALSE(shows("GATE 2"));
}

TEST_F(RaceHud, ShowsSpeedItemAndRunningEffects) {
    // Speed is in metres per second: 12.5 * 3.6 = 45 km/h.
    boat(0).speed = 12.5F;
    boat(0).draft = 0.6F;
    boat(0).item = ItemKind::pulse;
    boat(0).boostTimer = 1.04F;
    boat(0).shieldTimer = 4.96F;
    boat(0).pulseTimer = 0.1F;
    EXPECT_TRUE(shows("45|KM/H|DRAFT|PULSE|E or X|SHIELD|5.0s|BOOST|1.0s|PULSE|FIRED"));
}

TEST_F(RaceHud, RefillsTheSurgeMeterAfterAStroke) {
    EXPECT_EQ(meterBars(uiGold), 12);
    boat(0).surgeTimer = 0.8F;
    EXPECT_EQ(meterBars(0xb47932), 12);
    boat(0).surgeTimer = 0.3F;
    EXPECT_EQ(meterBars(uiAccent), 7);
}

TEST_F(RaceHud, MarksRivalsJustAheadAndTheOwnBoatOnASharedScreen) {
    using Marked = std::vector<std::size_t>;
    // Boat 2 is 10 m ahead and gets a mark; boat 1 at 25 m is too far, and boat 3 is behind.
    placeBoats({100, 125, 110, 95});
    EXPECT_EQ(markedBoats(), Marked{2});
    // Boat 1 is now near enough, but hides behind boat 2 in the same line. Moving it 5 to the side
    // brings its mark back, drawn after the nearer boat's.
    placeBoats({100, 111, 110, 95});
    EXPECT_EQ(markedBoats(), Marked{2});
    boat(1).lateral += 5;
    EXPECT_EQ(markedBoats(), (Marked{2, 1}));

    race(2);
    EXPECT_EQ(markedBoats(), Marked{0});
    state.net.online = true;
    EXPECT_EQ(markedBoats(), Marked{});
}

TEST_F(RaceHud, SpreadsToTheEdgesOfAStackedView) {
    race(2);
    // A stacked view has twice the aspect, 3.2 instead of 1.6, and its left panel moves out by
    // 640, from 24 to -616. Online the player has the whole window, although two players are still
    // set.
    EXPECT_EQ(findText(look(), "4th").value().panel.value().box.x, -616);
    EXPECT_FLOAT_EQ(view->scene.block.aspect, 3.2F);
    state.net.online = true;
    EXPECT_EQ(findText(look(), "4th").value().panel.value().box.x, 24);
    EXPECT_FLOAT_EQ(view->scene.block.aspect, 1.6F);
}

} // namespace
} // namespace kestrovane
