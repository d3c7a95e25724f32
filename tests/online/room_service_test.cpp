/*
 * Asks the room service directly, without a network: `ask` writes the JSON body, hands it over
 * with the test's own clock and reads the reply as the game would. Both sides of the protocol must
 * therefore agree for a test to pass.
 */
#include "online/protocol.h"
#include "room_server/room_service.h"

#include <gtest/gtest.h>

// The stand-in server, asked through the game's own protocol code.

namespace kestrovane {
namespace {

class StandIn : public testing::Test {
protected:
    RoomResult ask(const RoomRequest& request) {
        const standin::Reply reply = server.handle(writeRequestBody(request), now);
        return readRoomResult(request, {.status = reply.status, .body = reply.body});
    }

    RoomResult join() { return ask({.op = RoomOp::join, .code = host.code}); }

    RoomResult ask(const RoomAnswer& seat, RoomOp op, std::uint32_t round = 0) {
        RoomRequest request = requestFrom(seat, op);
        request.round = round;
        return ask(request);
    }

    /// The host's sync in the middle of a race.
    RoomAnswer upload(std::uint32_t round) {
        return ask({RoomOp::sync, host.code, host.token, {}, 0, round, 1, 127, RaceSnapshot{}}).answer;
    }

    // The order matters: members are initialised from top to bottom, so the host creates the room
    // before the guest joins with its code.
    standin::RoomService server{1};
    double now = 0;
    RoomAnswer host = ask({.op = RoomOp::create}).answer;
    RoomAnswer guest = join().answer;
};

TEST_F(StandIn, RelaysARoundToTheGuestsAndForgetsItInTheNext) {
    ask(host, RoomOp::start);
    EXPECT_FALSE(upload(1).snapshot) << "the host would jump back to it";
    // It still names round 0, so it cannot ask for the round after 1.
    EXPECT_EQ(ask(host, RoomOp::start).answer.round, 1U) << "a repeated start";
    const RoomAnswer first = ask(guest, RoomOp::sync, 1).answer;
    EXPECT_TRUE(first.snapshot && first.inputs[hostSeat] == 127);

    ask(host, RoomOp::start, 1);
    // Comes late, for round 1 when round 2 has begun, and must not reach the guests.
    upload(1);
    const RoomAnswer second = ask(guest, RoomOp::sync, 1).answer;
    EXPECT_EQ(second.round, 2U);
    EXPECT_TRUE(!second.snapshot && second.inputs[hostSeat] == 0);
}

TEST_F(StandIn, LeavesNoBoatWithoutADriver) {
    const RoomAnswer third = join().answer;
    // Frees seat 1 in the middle, so the third player has to move down from seat 2 at the start.
    ask(guest, RoomOp::leave);
    EXPECT_EQ(ask(host, RoomOp::start).answer.humans, 2U);
    EXPECT_EQ(ask(third, RoomOp::sync).answer.seat, 1U);
}

TEST_F(StandIn, RefusesWhatASeatMayNotDo) {
    EXPECT_EQ(ask(guest, RoomOp::start).message, "This server refused the request.");
    join();
    join();
    EXPECT_EQ(join().message, "Room full. All four boats are taken.");

    now = standin::RoomService::seatLifeSeconds;
    // At exactly the seat's life the start still goes through. It renews the host's seat but not
    // the guests', which are over the limit one second later.
    ask(host, RoomOp::start);
    now += 1;
    EXPECT_EQ(ask(guest, RoomOp::sync).message, "Your seat expired. Join a new room.");
    EXPECT_EQ(join().message, "Race underway. Ask the host for a new room.");
}

} // namespace
} // namespace kestrovane
