#include "phone/client.h"
#include "phone/phone_server.h"
#include "platform/clock.h"
#include "support/allocation_counter.h"
#include "support/build.h"
#include "support/http/messages.h"
#include "support/system/environment.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

class PhoneServer : public testing::Test {
protected:
    // Port 0 lets the system choose a free one, so the number is known only after the start and
    // has to be read from the listener.
    void SetUp() override { ASSERT_TRUE(startPhoneServer(hub, 0)); }
    void TearDown() override { stopPhoneServer(hub); }

    std::uint16_t port() const { return hub.listener.address.port; }
    std::string withPort(const std::string& host) const { return host + ":" + std::to_string(port()); }
    std::string hostLine() const { return "Host: " + withPort("10.0.0.7") + "\r\n"; }
    std::string originLine() const { return "Origin: http://" + withPort("10.0.0.7") + "\r\n"; }

    std::string request(const std::string& line, const std::string& headers = "", const std::string& body = "") const {
        return ask(port(), httpRequest(line, hostLine() + headers, body));
    }

    // The length is taken from the body, so tests that need a wrong or missing length go through
    // request instead.
    std::string postPad(const std::string& body, const std::string& headers) const {
        return request("POST /pad", headers + "Content-Length: " + std::to_string(body.size()) + "\r\n", body);
    }
    std::string postPad(const std::string& body) const { return postPad(body, originLine()); }

    PhoneHub hub;
};

// The whole answer for a hub that has been given no race: four identical boats, and the four seat
// flags passed in as JSON text.
std::string stateAnswer(const std::string& busy) {
    const std::string boat = R"({"place":0,"meters":0,"speed":0,"item":"","finish":0,"stroke":0,"effect":""})";
    return httpAnswer("200 OK",
                      R"({"phase":"","busy":[)" + busy + R"(],"race":{"players":0,"course":"alpine","length":0,)" +
                          R"("boats":[)" + repeated(boat + ",", 3) + boat + R"(],"time":0,"done":false}})",
                      "Content-Type: application/json\r\nCache-Control: no-store\r\n");
}

const std::string nobodySeated = stateAnswer("false,false,false,false");
const std::string forbidden = httpAnswer("403 Forbidden");

TEST_F(PhoneServer, ServesThePageAsOneDocument) {
    const std::string answer = request("GET /");
    const std::string page = bodyOf(answer);
    // The expected head is built around the page just received, so this checks the headers alone.
    // The page itself is checked below.
    EXPECT_EQ(headOf(answer),
              headOf(httpAnswer("200 OK", page,
                                "Content-Type: text/html; charset=utf-8\r\n"
                                "Content-Security-Policy: default-src 'self'; script-src 'unsafe-inline'; "
                                "style-src 'unsafe-inline'; frame-ancestors 'none'; base-uri 'none'\r\n"
                                "X-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n"
                                "Cache-Control: no-store\r\n")));
    EXPECT_TRUE(page.ends_with("</html>\n"));
    EXPECT_NE(page.find("<title>Kestrovane · Paddle</title>"), std::string::npos);
    EXPECT_EQ(page.find("href="), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
}

// Accepted are localhost, 127.x, 10.x, 192.168.x and 172.16.x to 172.31.x, with rows just outside
// those ranges refused. Each of the four parts is read as a lenient decimal, so 010 and 1_0 both
// mean 10, but the name localhost must match in lower case.
TEST_F(PhoneServer, AnswersOnlyToLocalAddresses) {
    const auto askAs = [&](const std::string& host) {
        return ask(port(), httpRequest("GET /state", "Host: " + host + "\r\n"));
    };
    for (const char* host :
         {"localhost", "127.9.9.9", "192.168.1.20", "172.16.0.1", "172.31.255.255", "010.0.0.7", "1_0.0.0.7"}) {
        EXPECT_EQ(askAs(withPort(host)), nobodySeated) << host;
    }
    for (const char* host : {"LOCALHOST", "phone.local", "8.8.8.8", "192.169.0.1", "172.15.0.1", "172.32.0.1", "[::1]",
                             "10.0.7", "10.0.0.7.", "10.0.0.256", "10.0.0.com", "10.0.0.7.example.com"}) {
        EXPECT_EQ(askAs(withPort(host)), forbidden) << host;
    }
    // The port must be the server's own. A Host without one is refused, and so is a request
    // without a Host, though HTTP/1.0 lets it parse.
    EXPECT_EQ(askAs("localhost"), forbidden);
    EXPECT_EQ(askAs("localhost:80"), forbidden);
    EXPECT_EQ(ask(port(), "GET /state HTTP/1.0\r\n\r\n"), forbidden);
}

TEST_F(PhoneServer, TakesPacketsOnlyFromItsOwnPage) {
    const std::string host = withPort("10.0.0.7");
    for (const std::string& origin :
         {"https://" + host, "http://" + host + "/", "http://" + withPort("10.0.0.8"), std::string("null")}) {
        EXPECT_EQ(request("GET /state", "Origin: " + origin + "\r\n"), forbidden) << origin;
        // The foreign origin comes first here, and the right one after it must not rescue the
        // request.
        EXPECT_EQ(postPad("1,42,1,0,0,0", "origin: " + origin + "\r\n" + originLine()), forbidden) << origin;
    }
    EXPECT_EQ(postPad("1,42,1,0,0,0", ""), forbidden);
    EXPECT_EQ(request("GET /state", originLine()), nobodySeated);
}

TEST_F(PhoneServer, RefusesWithTheReason) {
    const auto allowOnly = [](const std::string& method) {
        return httpAnswer("405 Method Not Allowed", "method not allowed", "Allow: " + method + "\r\n");
    };
    const std::string notFound = httpAnswer("404 Not Found", "not found");
    EXPECT_EQ(request("GET /pad"), allowOnly("POST"));
    EXPECT_EQ(request("POST /state"), allowOnly("GET"));
    EXPECT_EQ(request("HEAD /"), headOf(allowOnly("GET")));
    EXPECT_EQ(request("GET /state/"), notFound);
    EXPECT_EQ(request("GET ?"), notFound);
    // Routes are matched against the target as sent, so an absolute URL finds nothing even when it
    // agrees with the Host.
    EXPECT_EQ(request("GET http://" + withPort("10.0.0.7") + "/state"), notFound);
    EXPECT_EQ(request("GET  /"), httpAnswer("400 Bad Request", "bad request"));
    // The announced length alone brings the refusal: no body is sent, and the missing Origin does
    // not turn the answer into a 403.
    EXPECT_EQ(request("POST /pad", "Content-Length: 81\r\n"), httpAnswer("413 Payload Too Large", "payload too large"));
    // Both requests are 16384 bytes without a line end. After "GET " the excess belongs to the
    // target, hence 414, while without any space it is only a head that is too large, hence 431.
    EXPECT_EQ(ask(port(), "GET " + repeated("x", 16380)), httpAnswer("414 URI Too Long"));
    EXPECT_EQ(ask(port(), repeated("x", 16384)),
              httpAnswer("431 Request Header Fields Too Large", "headers too large"));
    EXPECT_EQ(postPad("1,42,1,101,0,0"), httpAnswer("400 Bad Request"));
    // Early data may be replayed, so a packet, which changes a seat, is turned away, while reading
    // the state is still allowed.
    EXPECT_EQ(postPad("1,42,1,0,0,0", originLine() + "Early-Data: 1\r\n"), httpAnswer("425 Too Early", "too early"));
    EXPECT_EQ(request("GET /state?x=1", "Early-Data: 1\r\n"), nobodySeated);
}

TEST_F(PhoneServer, SeatsAPhoneAndTurnsAwayTheNext) {
    const std::int64_t beforeMs = monotonicMs();
    // The packet "2,42,1,-50,25,2" is split between two chunks, of 7 and 8 bytes. Seat 2 is index
    // 1 in the hub and the second flag in the answer.
    EXPECT_EQ(request("POST /pad", originLine() + "Transfer-Encoding: chunked\r\n",
                      "7\r\n2,42,1,\r\n8\r\n-50,25,2\r\n0\r\n\r\n"),
              stateAnswer("false,true,false,false"));
    EXPECT_EQ(takeSeatControls(hub, 1, beforeMs).controls, (PadControls{.x = -0.5F, .z = 0.25F, .use = true}));

    // Heard from in the future, so that the seat stays held however slowly this runs.
    exchangeWithHub(hub, PadPacket{.seat = 1, .client = 42, .seq = 2}, beforeMs + 3'600'000);
    // Client 42 holds the seat, so 43 gets a conflict. When 42 then leaves, the answer to that
    // very packet already shows the seat free.
    EXPECT_EQ(postPad("2,43,1,0,0,0"), httpAnswer("409 Conflict"));
    EXPECT_EQ(postPad("2,42,3,0,0,4"), nobodySeated);
}

TEST_F(PhoneServer, AllocatesNothingPerRequest) {
    // Subtracting this thread's allocations leaves those of the server, since the client side here
    // allocates freely.
    const auto elsewhere = [] { return allocationsInProcess() - allocationsOnThisThread(); };
    // One request goes ahead of the count, so that anything allocated once at first use is left
    // out.
    request("GET /state");
    const std::size_t before = elsewhere();
    request("GET /");
    request("GET /state");
    request("GET  /");
    postPad("1,42,1,0,0,0");
    request("POST /pad", originLine() + "Transfer-Encoding: chunked\r\n", "C\r\n1,42,2,0,0,4\r\n0\r\n\r\n");
    EXPECT_EQ(elsewhere(), before);
}

/// What a start that must fail writes to the log.
std::string logOfFailedStart(PhoneHub& hub, std::uint16_t port) {
    const DefaultLogColour colour;
    // GoogleTest captures stderr once at a time, and only fetching the text ends the capture, so
    // nothing may return in between.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(startPhoneServer(hub, port));
    return testing::internal::GetCapturedStderr();
}

TEST_F(PhoneServer, SharesItsPortWithNobody) {
    EXPECT_EQ(logOfFailedStart(hub, 0), "error: Phone controllers unavailable (AlreadyRunning)\n");

    PhoneHub second;
    const std::string line = logOfFailedStart(second, port());
    // Winsock may call a port that is held exclusively forbidden rather than taken, and Wine's does.
    EXPECT_TRUE(line == "error: Phone controllers unavailable (AddressInUse)\n" ||
                (windowsBuild && line == "error: Phone controllers unavailable (AccessDenied)\n"))
        << line;
    // Stopping a hub that never started must do no harm, and the first server must still answer
    // afterwards.
    stopPhoneServer(second);
    EXPECT_EQ(request("GET /state"), nobodySeated);
}

// Connections closed a moment ago can keep a port busy in the system, so binding the same number
// again at once is the point here. Client 42 had a seat before the stop and must not keep it.
TEST_F(PhoneServer, RestartsAtOnceOnTheSamePortWithEmptySeats) {
    const std::uint16_t samePort = port();
    postPad("1,42,1,0,0,0");
    stopPhoneServer(hub);
    ASSERT_TRUE(startPhoneServer(hub, samePort));
    EXPECT_EQ(request("GET /state"), nobodySeated);
}

} // namespace
} // namespace kestrovane
