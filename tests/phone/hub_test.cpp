/*
 * A seat's life is tested with the time passed in as a number, so no test has to wait. Packets
 * enter through exchangeWithHub, which answers with the state or refuses, and takeSeatControls
 * hands the controls to the game and uses up the presses. Two more tests cover the lock that
 * threads share and the JSON text that phones receive.
 */
#include "phone/hub.h"
#include "phone/state_json.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace kestrovane {
namespace {

constexpr std::uint32_t anna = 11;
constexpr std::uint32_t ben = 22;
constexpr std::size_t seat = 2;

class Seat : public testing::Test {
protected:
    bool send(std::int64_t nowMs, std::uint32_t client, std::uint32_t seq, PadControls controls = {}) {
        // No value means that another phone holds the seat.
        return exchangeWithHub(hub_, PadPacket{seat, client, seq, controls}, nowMs).has_value();
    }
    std::optional<PhoneState> leave(std::int64_t nowMs, std::uint32_t client, std::uint32_t seq) {
        return exchangeWithHub(hub_, PadPacket{.seat = seat, .client = client, .seq = seq, .leave = true}, nowMs);
    }
    // Uses up waiting presses although it drops their flags, so a call here changes what the next
    // one sees.
    PadControls take(std::int64_t nowMs) { return takeSeatControls(hub_, seat, nowMs).controls; }
    SeatControls takeWithPresses(std::int64_t nowMs) { return takeSeatControls(hub_, seat, nowMs); }
    bool connected(std::int64_t nowMs) { return isSeatConnected(hub_, seat, nowMs); }

private:
    PhoneHub hub_;
};

TEST_F(Seat, SteersFor400MsAndIsHeldFor2000) {
    EXPECT_FALSE(connected(0));
    ASSERT_TRUE(send(0, anna, 50, {.x = 0.5F}));
    EXPECT_EQ(take(399).x, 0.5F);
    EXPECT_EQ(take(400).x, 0);

    EXPECT_TRUE(connected(1999));
    // Anna's last packet was at 0, so the seat is hers until 2000. After that she is refused like
    // any other while Ben holds it.
    EXPECT_FALSE(send(1999, ben, 1));
    EXPECT_FALSE(leave(1999, ben, 1));
    EXPECT_FALSE(connected(2000));
    EXPECT_TRUE(send(2000, ben, 1, {.x = -1}));
    EXPECT_EQ(take(2000).x, -1);
    EXPECT_FALSE(send(2001, anna, 51));
}

TEST_F(Seat, IgnoresLateAndRepeatedPackets) {
    send(0, anna, 5, {.x = 1});
    // Answered, but without effect: its stick is ignored, and steering still ends 400 ms after the
    // packet at 0, not after this one.
    EXPECT_TRUE(send(300, anna, 5, {.x = -1}));
    // Number 4 is older than 5, so this leave does not free the seat.
    EXPECT_TRUE(leave(300, anna, 4).value().busy[seat]);
    EXPECT_EQ(take(300).x, 1);
    EXPECT_EQ(take(400).x, 0);
}

TEST_F(Seat, ATapBetweenFramesIsSeenOnce) {
    send(0, anna, 1, {.stroke = true, .use = true});
    // The release arrives before the game looks, so the tap must be remembered until the first
    // take.
    send(1, anna, 2);
    EXPECT_EQ(takeWithPresses(2), (SeatControls{{.stroke = true, .use = true}, true, true}));
    EXPECT_EQ(takeWithPresses(3), SeatControls{});
}

TEST_F(Seat, AHeldButtonIsOnePressUntilThePhoneGoesQuiet) {
    send(0, anna, 1, {.use = true});
    take(0);
    send(105, anna, 2, {.use = true});
    EXPECT_EQ(takeWithPresses(105), (SeatControls{.controls = {.use = true}})) << "held, and not pressed again";
    send(210, anna, 3);
    EXPECT_FALSE(take(210).use);

    send(300, anna, 4, {.stroke = true, .use = true});
    // 400 ms after the last packet, which counts as silence. The untaken stroke is dropped, and
    // the button still held counts as a new press, so it survives the release at 701.
    send(700, anna, 5, {.use = true});
    send(701, anna, 6);
    EXPECT_EQ(take(701), (PadControls{.use = true})) << "the stroke from before the silence is forgotten";
}

TEST_F(Seat, LeavingFreesItAtOnce) {
    // Leaving a seat that nobody holds is answered too.
    EXPECT_FALSE(leave(0, ben, 1).value().busy[seat]);
    send(0, anna, 1, {.x = 1, .stroke = true});
    EXPECT_FALSE(leave(10, anna, 3).value().busy[seat]);
    EXPECT_EQ(take(10), PadControls{});

    // Number 2 comes after leave number 3. The hub still remembers the 3, or this late packet
    // would take the seat again; number 4 may.
    send(11, anna, 2);
    EXPECT_FALSE(connected(11)) << "a packet that the leave overtook";
    send(12, anna, 4);
    EXPECT_TRUE(connected(12));
}

TEST(HubLock, AdmitsOneThreadAtATime) {
    HubLock lock;
    int count = 0;
    std::vector<std::jthread> threads(4);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (int i = 0; i < 200; ++i) {
                const std::lock_guard held(lock);
                const int seen = count;
                // Invites another thread in between the read and the write. If the lock let it in,
                // one of the two additions would be lost and the sum would fall short of 4 * 200.
                std::this_thread::yield();
                count = seen + 1;
            }
        });
    }
    // Destroying the threads joins them, so the count is final when it is read.
    threads.clear();
    EXPECT_EQ(count, 800);
}

TEST(StateJson, IsCompactOrderedAndFreeOfExponents) {
    const PhoneState state = {
        .busy = {true, false, false, true},
        .snapshot = {.players = 2,
                     .boats = {{{1, "BOOST", "Draft", 1200, 54, 83.34F, 0},
                                {2, "", "", 7, 0, 12.5F, 799},
                                {3, "", "", 0, 0, 0x1p-20F, 0},
                                {4, "", "", 0, 0, 1e6F, 0}}},
                     .length = 1200,
                     .time = 61.27F,
                     .course = 1,
                     .done = true,
                     .phaseText = PhaseText("countdown")},
    };
    // Floats are written with the digits of the double they widen to, so 83.34F becomes
    // 83.33999633789062. Very small and large values are spelled out, as 2 to the power of -20 and
    // 1000000 show.
    const std::string_view expected =
        R"({"phase":"countdown","busy":[true,false,false,true],"race":{"players":2,"course":"swamp","length":1200,)"
        R"("boats":[{"place":1,"meters":1200,"speed":54,"item":"BOOST","finish":83.33999633789062,"stroke":0,)"
        R"("effect":"Draft"},{"place":2,"meters":7,"speed":0,"item":"","finish":12.5,"stroke":799,"effect":""},)"
        R"({"place":3,"meters":0,"speed":0,"item":"","finish":0.00000095367431640625,"stroke":0,"effect":""},)"
        R"({"place":4,"meters":0,"speed":0,"item":"","finish":1000000,"stroke":0,"effect":""}],)"
        R"("time":61.27000045776367,"done":true}})";
    // Exactly as long as the text, so the writer may not need a byte for a terminator; one byte
    // less must fail.
    std::string scratch(expected.size(), '\0');
    ASSERT_TRUE(writeStateJson(state, scratch));
    EXPECT_EQ(scratch, expected);

    scratch.pop_back();
    EXPECT_EQ(writeStateJson(state, scratch).error(), ErrorCode::NoSpaceLeft);
}

} // namespace
} // namespace kestrovane
