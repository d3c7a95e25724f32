/*
 * Sends room requests over real connections to a server in the same process that gives its
 * scripted answers in order. `outcomeOf` takes one request from launch to result and boils it down
 * to a word or a message, while the tests that need frames tick a whole `ConnectedGame`. One
 * request can be in flight at a time, so a result must be collected before the next launch. Checks
 * on time use the client's own deadlines, with wide margins for a slow machine.
 */
#include "base/maths.h"
#include "online/protocol.h"
#include "platform/clock.h"
#include "support/allocation_counter.h"
#include "support/build.h"
#include "support/http/messages.h"
#include "support/http/scripted_server.h"
#include "support/online/fixtures.h"
#include "support/system/eventually.h"

#include <gtest/gtest.h>
#define ZLIB_CONST
#include <zlib.h>
#include <zstd.h>

#include <algorithm>

// The real client, with its threads and sockets.

namespace kestrovane {
namespace {

struct ConnectedGame : TestGame {
    ScriptedServer server;
    // Declared after `server`, which must be running before it can give its address.
    std::string origin = server.origin();

    explicit ConnectedGame(std::vector<ScriptedAnswer> script) : server(std::move(script)) { client.origin = origin; }
    // Members go before the base class, so without this the server would be destroyed while the
    // courier in the base's client could still be talking to it.
    ~ConnectedGame() { client.courier.reset(); }

    // Puts the game in a room without a join, so that the next tick sends a sync as the first
    // request the server sees.
    void takeSeat() {
        session.inRoom = true;
        session.room = testRoom(1);
    }
};

/// The message, or else the kind.
std::string_view outcomeOf(RoomClient& client, RoomOp op) {
    // Indexed by RoomResultKind, so the order must follow that of the enum.
    constexpr std::string_view kinds[] = {"room", "message", "unreachable", "left"};
    if (const ErrorCode error = launchRoomRequest(client, testRequest(op)); failed(error)) {
        return errorName(error);
    }
    std::optional<RoomResult> result;
    if (!eventually([&] { return (result = collectRoomResult(client)).has_value(); })) {
        return "still in flight";
    }
    return result->kind == RoomResultKind::message ? result->message : kinds[indexOf(result->kind)];
}

template <typename Work>
std::int64_t millisecondsOf(Work work) {
    const std::int64_t start = monotonicMs();
    work();
    return monotonicMs() - start;
}

/// `text` deflated, in zlib's wrapping (`windowBits` 15) or in gzip's (31), as an HTTP server codes it.
std::string zlibCoded(const std::string& text, int windowBits) {
    // The 31 for gzip is 15 + 16, where 15 is the window and the added 16 asks zlib for gzip's
    // header and trailer.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case, so a single call with Z_FINISH can take the whole text. It
    // depends on the settings, hence it is asked for after the init.
    std::string coded(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(coded.data());
    stream.avail_out = static_cast<uInt>(coded.size());
    deflate(&stream, Z_FINISH);
    coded.resize(stream.total_out);
    deflateEnd(&stream);
    return coded;
}

std::string zstdCoded(const std::string& text) {
    // With room for the worst case the call cannot run out of space. An error would come back as a
    // huge number and be taken for the size.
    std::string coded(ZSTD_compressBound(text.size()), '\0');
    coded.resize(ZSTD_compress(coded.data(), coded.size(), text.data(), text.size(), 19));
    return coded;
}

constexpr std::string_view unavailable = "Room unavailable. Check the code and try again.";
constexpr std::string_view notARoom = "That server did not return a Kestrovane room.";
constexpr std::string_view noOnlinePlay = "Online play is unavailable on this server.";

TEST(RoomClient, PostsJsonToTheRoomPathAndKeepsItsConnection) {
    ConnectedGame game({scriptedAnswer(200, answerJson()), scriptedAnswer(200, answerJson())});
    EXPECT_EQ(outcomeOf(game.client, RoomOp::join), "room");
    EXPECT_EQ(outcomeOf(game.client, RoomOp::sync), "room");
    EXPECT_EQ(game.server.connections(), 1U);

    const std::string request = game.server.requests().at(0);
    EXPECT_TRUE(request.starts_with("POST /api/room HTTP/1.1\r\n")) << request;
    EXPECT_EQ(bodyOf(request), R"({"op":"join","code":"K7MP2X"})");
    // Just the values are looked for, from the colon to the line end, as the client's HTTP library
    // may choose the case and order of the header names.
    for (const char* const value : {": Kestrovane/1\r\n", ": application/json\r\n"}) {
        EXPECT_NE(request.find(value), std::string::npos) << request;
    }
}

// A 409 means a full room if its body holds `full` in small letters, as `awfully` does, and a race
// underway otherwise. A 403 is read by op: for a sync the seat is gone, for a start the server
// said no. A 201 fails even with a perfect room in its body.
TEST(RoomClient, EveryStatusHasItsOutcome) {
    using enum RoomOp;
    const struct {
        int status;
        std::string_view outcome;
        RoomOp op = join;
        std::string body = {};
    } cases[] = {
        {500, "unreachable"},
        {503, "unreachable"},
        {408, "unreachable"},
        {429, "unreachable"},
        {401, noOnlinePlay},
        {301, noOnlinePlay},
        {302, noOnlinePlay},
        {303, noOnlinePlay},
        {307, noOnlinePlay},
        {308, noOnlinePlay},
        {403, "Your seat expired. Join a new room.", sync},
        {403, "This server refused the request.", start},
        {404, "Room closed or expired. Check the code."},
        {409, "Room full. All four boats are taken.", join, "awfully busy"},
        {409, "Race underway. Ask the host for a new room.", join, "FULL"},
        {304, unavailable},
        {400, unavailable},
        {201, unavailable, join, answerJson()},
        {200, notARoom, join, "<html>"},
        {200, "Update Kestrovane on every device.", sync, answerJson({{"snapshot", R"("AAAA")"}})},
    };
    for (const auto& [status, outcome, op, body] : cases) {
        // Each answer also names another place, and a good room waits behind it. A client that
        // followed a redirect would fetch that room and report `room` instead of the expected
        // message.
        ConnectedGame game(
            {scriptedAnswer(status, body, "Location: /elsewhere\r\n"), scriptedAnswer(200, answerJson())});
        EXPECT_EQ(outcomeOf(game.client, op), outcome) << status;
    }
}

TEST(RoomClient, AnAnswerThatGivesAKeyTwiceEndsTheRoom) {
    const std::pair<const char*, std::string> cases[] = {
        {"a known key", answerJson({{"seed", R"(999999,"seed":999999)"}})},
        {"an unknown key", answerJson({{"zz", R"(1,"zz":2)"}})},
    };
    for (const auto& [name, body] : cases) {
        ConnectedGame game({scriptedAnswer(200, body)});
        game.takeSeat();
        game.tick();
        ASSERT_TRUE(game.client.inFlight) << name;
        // The comma runs a frame before each look, since the result is taken in by a tick.
        ASSERT_TRUE(eventually([&] { return game.tick(), !game.client.inFlight; })) << name;
        EXPECT_EQ(game.status(), notARoom) << name;
        EXPECT_FALSE(game.session.inRoom) << name;
        // Five seconds are enough for several polls if the session had gone on.
        for (int second = 0; second < 5; ++second) {
            game.tick(1);
        }
        EXPECT_FALSE(game.client.inFlight) << name << " polls on";
        EXPECT_EQ(game.server.requests().size(), 1U) << name;
    }
}

// The client asks for no coding, but a server may code its answer all the same.
TEST(RoomClient, TakesARoomInEachCodingThatAServerMaySend) {
    const std::string room = answerJson();
    const std::pair<const char*, std::string> cases[] = {
        {"gzip", zlibCoded(room, 31)},
        {"deflate", zlibCoded(room, 15)},
        {"zstd", zstdCoded(room)},
    };
    for (const auto& [coding, body] : cases) {
        ConnectedGame game({scriptedAnswer(200, body, std::string("Content-Encoding: ") + coding + "\r\n")});
        EXPECT_EQ(outcomeOf(game.client, RoomOp::sync), "room") << coding;
    }
}

// Without the workers, whose deadline for a leave a busy machine could miss.
TEST(RoomClient, ALeaveIsAnsweredByAnyBodyThatFits) {
    // The limit is 16384 bytes, so the second body is one too long. Question marks are not JSON,
    // which shows that the answer to a leave is not parsed.
    ScriptedServer server({scriptedAnswer(200, std::string(16384, '?')), scriptedAnswer(200, std::string(16385, '?'))});
    HttpClient http;
    for (const RoomResultKind kind : {RoomResultKind::left, RoomResultKind::unreachable}) {
        EXPECT_EQ(postRoomRequest(http, server.origin(), testRequest(RoomOp::leave)).kind, kind);
    }
}

// With no head at all the server counts as unreachable. Once a head has come and the body then
// fails, the player gets a message, even for a status of 500, which with a whole body is just
// unreachable.
TEST(RoomClient, OnlyABodyThatBreaksOffIsWorthTellingThePlayer) {
    // The first chunk is sound, two bytes of `{}`, and `zz` stands where the next size should be.
    const std::string badChunks = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\nzz\r\n";
    const struct {
        const char* name;
        ScriptedAnswer answer;
        std::string_view outcome;
    } cases[] = {
        {"no head", {"", Afterwards::close}, "unreachable"},
        {"an unknown coding", scriptedAnswer(200, answerJson(), "Content-Encoding: br\r\n"), "unreachable"},
        // Wine's WinHTTP takes a bad chunk for the end of the body.
        {"bad chunks", {badChunks, Afterwards::close}, windowsBuild ? notARoom : "unreachable"},
        {"a cut body", {"HTTP/1.1 500 Oh\r\nContent-Length: 9\r\n\r\n{", Afterwards::close}, unavailable},
        {"bad gzip", scriptedAnswer(200, answerJson(), "Content-Encoding: gzip\r\n"), unavailable},
    };
    for (const auto& [name, answer, outcome] : cases) {
        ConnectedGame game({answer});
        EXPECT_EQ(outcomeOf(game.client, RoomOp::sync), outcome) << name;
    }
}

TEST(RoomClient, FramesGoOnWhileASilentServerRunsOutItsFiveSeconds) {
    // The first answer is empty, so the server takes the join and says nothing. The second is for
    // the join at the end.
    ConnectedGame game({{}, scriptedAnswer(200, answerJson())});
    std::int64_t longestTick = 0;
    const auto tick = [&] { longestTick = std::max(longestTick, millisecondsOf([&] { game.tick(); })); };
    const std::int64_t waited = millisecondsOf([&] {
        joinAtStart(game.online(), textOf(testCode));
        ASSERT_TRUE(game.server.waitForRequests(1));
        tick();
        // Even a leave is turned away while the join is in flight; it neither queues nor replaces
        // it.
        EXPECT_EQ(launchRoomRequest(game.client, testRequest(RoomOp::leave)), ErrorCode::InFlight);
        for (; game.client.inFlight; sleepMs(1)) {
            tick();
        }
    });
    EXPECT_GE(waited, 5000);
    // A tick that waited for the server at all would wait out the rest of the join's deadline, nearly all of it. Short
    // of that, a busy machine may hold up any one frame for a while.
    EXPECT_LT(longestTick, deadlineMs(RoomOp::join) / 2) << "a frame waited for the server";
    EXPECT_EQ(game.status(), "Cannot reach the server. Check your connection.");
    EXPECT_EQ(outcomeOf(game.client, RoomOp::join), "room") << "the client has recovered";
}

TEST(RoomClient, QuittingCancelsASyncAndGivesTheLeaveItsShortDeadline) {
    // With no answers in the script neither the sync nor the leave gets a reply, so closing has to
    // sit out the whole deadline of the leave.
    ConnectedGame game({});
    game.takeSeat();
    const std::int64_t waited = millisecondsOf([&] {
        game.tick();
        ASSERT_TRUE(game.server.waitForRequests(1));
        closeRoomClient(game.client, game.session);
    });
    EXPECT_GE(waited, deadlineMs(RoomOp::leave));
    // A sync left to run out, or a leave given the long deadline, holds quitting for five seconds or more. Short of
    // that, a busy machine may take its time to start the workers and reach the server.
    EXPECT_LT(waited, deadlineMs(RoomOp::sync)) << "quitting waited for the sync, or gave the leave the long deadline";
}

TEST(RoomClient, CanBeClosedAtAnyPointOfAnExchange) {
    ConnectedGame game(std::vector(100, scriptedAnswer(200, answerJson())));
    for (int round = 0; round < 100; ++round) {
        ASSERT_EQ(launchRoomRequest(game.client, testRequest(RoomOp::sync)), ErrorCode::None);
        // Each round closes 20 microseconds later than the one before, from at once to almost 2
        // milliseconds, so that closing meets the exchange at many stages, perhaps with the result
        // already collected.
        for (const std::int64_t until = monotonicNs() + round * 20'000; monotonicNs() < until;) {
            collectRoomResult(game.client);
        }
        closeRoomClient(game.client, game.session);
        ASSERT_FALSE(game.client.inFlight || game.client.courier);
    }
}

TEST(RoomClient, PollingAllocatesNothingOnTheMainThread) {
    // One answer for the first tick's sync and one for the sync that each of the four counted
    // ticks sends.
    ConnectedGame game(std::vector(5, scriptedAnswer(200, answerJson())));
    game.takeSeat();
    // Kept out of the count, because the first request also has to set up the courier.
    game.tick();
    const std::size_t allocations = allocationsDuring([&] {
        for (int poll = 0; poll < 4; ++poll) {
            // Looks without collecting, so that the tick after it both takes the answer and sends
            // the next poll.
            ASSERT_TRUE(eventually([&] { return game.client.courier->completed(); }));
            game.tick(1);
        }
    });
    EXPECT_EQ(allocations, 0U);
    EXPECT_TRUE(game.state.net.online);
}

} // namespace
} // namespace kestrovane
