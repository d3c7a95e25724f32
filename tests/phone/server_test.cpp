/*
 * Drives the HTTP server over real loopback connections to check its connection slots, its time
 * limits and how it stops. Each test runs its own server, and unless a limit is under test it is
 * set to an hour, so that only the behaviour in question can end a connection. Order between
 * clients comes from asking for an echo, not from sleeping.
 */
#include "phone/client.h"
#include "phone/running_server.h"

#include <gtest/gtest.h>

#include <list>

namespace kestrovane {
namespace {

const std::string hugeRequest = httpRequest("GET /huge", "Host: a\r\n");

/// Connections are accepted and read in turn, so by the time this one is answered the earlier ones have been seen.
void waitForEarlierClients(const RunningServer& server) {
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_EQ(ask(server.port(), echoRequest), echoAnswer);
}

TEST(Server, TakesAChunkedRequestOneByteAtATime) {
    const RunningServer server;
    Client client(server.port());
    for (const char byte :
         httpRequest("POST /", "Host: a\r\nTransfer-Encoding: chunked\r\n", "1\r\ne\r\n3\r\ncho\r\n0\r\n\r\n")) {
        // The echo proves that the byte before was read, so the next one cannot arrive together
        // with it.
        waitForEarlierClients(server);
        ASSERT_FALSE(client.hearsWithin(0));
        client.send({&byte, 1});
    }
    EXPECT_EQ(client.receiveAll(), echoAnswer);
}

TEST(Server, AnswersAHalfClosedPeerInFullButNotHalfARequest) {
    const RunningServer server;
    Client whole(server.port());
    whole.send(hugeRequest);
    whole.halfClose();
    EXPECT_TRUE(whole.receiveAll() == httpAnswer("200 OK", hugeBody()));

    Client half(server.port());
    half.send("GET /");
    half.halfClose();
    EXPECT_EQ(half.receiveAll(), "");
}

TEST(Server, LetsThe33rdConnectionWaitForASlot) {
    const RunningServer server;
    std::list<Client> silent;
    while (silent.size() < 32) {
        // The echo needs a slot of its own. With 31 silent clients it takes the 32nd, so it must
        // run before the next one is added, never after the last.
        waitForEarlierClients(server);
        silent.emplace_back(server.port());
    }
    // The system completes this connection by itself, so connecting and sending work although the
    // server has no slot for it yet.
    Client late(server.port());
    late.send(echoRequest);
    EXPECT_FALSE(late.hearsWithin(200));

    silent.back().send(echoRequest);
    EXPECT_EQ(silent.back().receiveAll(), echoAnswer);
    EXPECT_EQ(late.receiveAll(), echoAnswer);
}

TEST(Server, ClosesIdlePeersAfterTwoAndAHalfSeconds) {
    const RunningServer server(ServerConfig{});
    const std::int64_t startMs = monotonicMs();
    Client silent(server.port());
    Client stalled(server.port());
    stalled.send("GET / HT");
    EXPECT_EQ(silent.receiveAll(), "");
    EXPECT_EQ(stalled.receiveAll(), "");
    EXPECT_GE(monotonicMs() - startMs, 2000);
}

TEST(Server, ClosesAPeerThatDripsARequestForEver) {
    // Each drip counts as activity, so the idle limit would never strike. Only the 200 ms limit on
    // the whole request can.
    const RunningServer server({.idleTimeout = neverNs, .requestTimeout = 200 * nsPerMs});
    Client dripping(server.port());
    int drips = 0;
    while (dripping.send("x") && !dripping.hearsWithin(20)) {
        // At 20 ms a drip, 3000 of them give a broken server about a minute before the test fails.
        ASSERT_LT(++drips, 3000);
    }
    EXPECT_EQ(dripping.receiveAll(), "");
}

TEST(Server, GivesUpOnAPeerThatStopsReading) {
    const std::size_t wholeLength = hugeBody().size();
    RunningServer server({.idleTimeout = 500 * nsPerMs, .requestTimeout = neverNs, .drainLimit = neverNs});
    Client deaf(server.port());
    deaf.send(hugeRequest);
    // Some of the answer has to arrive before the stop, so that the server is caught in the middle
    // of sending 21 million bytes. Only the idle limit of 500 ms can then end it.
    deaf.receiveSome();
    server.requestStop();
    EXPECT_EQ(server.result(), ErrorCode::None);
    EXPECT_LT(deaf.receiveAll().size(), wholeLength / 2);
}

TEST(Server, FreesTheSlotsOfPeersThatVanish) {
    const RunningServer server;
    // Forty rounds exceed the 32 slots, so losing even one slot a round would leave none for the
    // echo at the end.
    for (int i = 0; i < 40; ++i) {
        Client midAnswer(server.port());
        midAnswer.send(hugeRequest);
        ASSERT_NE(midAnswer.receiveSome(), "");
        midAnswer.reset();

        Client(server.port()).reset();
        Client(server.port()).send(hugeRequest);
    }
    EXPECT_EQ(ask(server.port(), echoRequest), echoAnswer);
}

TEST(Server, FinishesABegunRequestWhenStoppedAndClosesTheRest) {
    RunningServer server;
    Client silent(server.port());
    Client begun(server.port());
    begun.send(echoRequest.substr(0, 10));
    // Without this wait the stop could come before the server has read the ten bytes, and begun
    // would count as idle.
    waitForEarlierClients(server);

    server.requestStop();
    EXPECT_EQ(silent.receiveAll(), "");
    begun.send(echoRequest.substr(10));
    EXPECT_EQ(begun.receiveAll(), echoAnswer);
    EXPECT_EQ(server.result(), ErrorCode::None);
}

TEST(Server, WaitsForNobodyBeyondTheDrainLimit) {
    // The drain limit keeps its default, and with the other two out of reach it alone can end
    // these connections.
    RunningServer server({.idleTimeout = neverNs, .requestTimeout = neverNs});
    Client begun(server.port());
    Client deaf(server.port());
    begun.send("GET /");
    deaf.send(hugeRequest);
    waitForEarlierClients(server);

    server.requestStop();
    EXPECT_EQ(begun.receiveAll(), "");
    EXPECT_EQ(server.result(), ErrorCode::None);
}

TEST(Server, ReportsABrokenListener) {
    // A connection that has heard something is ready to be read, but no system will accept on it.
    const RunningServer peer;
    Client notAListener(peer.port());
    notAListener.send(echoRequest);

    const std::atomic<bool> stopRequested = false;
    const auto unused = [](std::string_view, std::span<char>) { return Response{}; };
    // The stop flag stays false, so the call can return only because accepting failed.
    EXPECT_EQ(runServer({notAListener.socket()}, patient, unused, stopRequested), ErrorCode::AcceptFailed);
}

} // namespace
} // namespace kestrovane
