/*
 * HTTP framing and connection handling are tested here without sockets. Most cases pass a request
 * through exchangeInMemory, which feeds it in pieces of a chosen length to the server and a
 * handler and returns the answer. Others drive a Connection by hand: bytes go into recvBuffer,
 * readRequestHead parses them, answerRequests calls the handler, and pumpBody and flushOutput move
 * the answer on. The exchanges of one test share one server.
 */
#include "phone/http/response_writer.h"
#include "support/http/exchange_in_memory.h"
#include "support/http/messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kestrovane {
namespace {

const std::string get = httpRequest("GET /", "Host: a\r\n");

class Connections : public testing::Test {
protected:
    /// The request as the handler sees it, or the answer that kept it from the handler.
    std::string frame(const std::string& request, std::size_t pieceLength) {
        std::string seen;
        const auto handler = [&](std::string_view bytes, std::span<char>) {
            seen = bytes;
            return Response{};
        };
        const std::string answer = exchangeInMemory(*server, handler, request, [=] { return pieceLength; });
        // An accepted request has at least a head, so an empty text means that the handler was not
        // called.
        return seen.empty() ? answer : seen;
    }

    std::string write(const Response& response, const std::string& request = get) {
        return exchangeInMemory(
            *server, [&](std::string_view, std::span<char>) { return response; }, request, [] { return 8192U; });
    }

    Connection& open() { return *openConnection(*server, {}, {}, 0); }

    // Leaves the request waiting for its answer, which is the state in which a raw response may be
    // sent.
    Connection& openAndAsk() {
        Connection& connection = open();
        connection.recvBuffer.push(get);
        readRequestHead(*server, connection, 0);
        return connection;
    }

    std::unique_ptr<HttpServer> server = std::make_unique<HttpServer>();
};

/// A head of exactly `length` bytes.
std::string paddedHead(std::size_t length, const std::string& lines) {
    // Measured with an empty Pad line, so each added x lengthens the head by exactly one byte.
    const std::size_t bare = httpRequest("POST /", lines + "Pad: \r\n").size();
    return httpRequest("POST /", lines + "Pad: " + repeated("x", length - bare) + "\r\n");
}

TEST_F(Connections, FrameARequestTheSameHoweverItArrives) {
    const auto post = [](const std::string& lines, const std::string& body) {
        return httpRequest("POST /", "Host: a\r\n" + lines, body);
    };
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    const std::string fits = paddedHead(16380, "Host: a\r\nContent-Length: 4\r\n") + "body";
    const std::string eighty = repeated("x", 80);
    const std::string tooLarge = httpAnswer("413 Payload Too Large", "payload too large");
    const std::string headTooLarge = httpAnswer("431 Request Header Fields Too Large", "headers too large");
    // Head and body share 16384 bytes: 16380 + 4 fits and 16380 + 5 does not. A body may have 80
    // bytes, whether declared or summed over chunks (0x50 is 80). The length 18446744073709551615
    // is the largest 64-bit number, so adding the head to it would wrap to a small sum. A chunked
    // request reaches the handler joined, with a Content-Length at the end in place of the
    // Transfer-Encoding. The two long GET lines both fill 16384 bytes, and one more byte of target
    // turns 431 into 414.
    const struct {
        std::string request;
        std::string outcome;
    } cases[] = {
        {get + "GET /ignored", get},
        {post("Content-Length: 80\r\n", eighty), post("Content-Length: 80\r\n", eighty)},
        {post("Content-Length: 80\r\n", "short"), ""},
        {post("Content-Length: 81\r\n", ""), tooLarge},
        {post("Content-Length: 18446744073709551615\r\n", ""), tooLarge},
        {fits, fits},
        {paddedHead(16380, "Host: a\r\nContent-Length: 5\r\n"), tooLarge},
        {post(chunked + "Early-Data: 1\r\n", "1\r\na\r\n2\r\nbc\r\n0\r\nA: b\r\n\r\n"),
         post("Early-Data: 1\r\nContent-Length: 3\r\n", "abc")},
        {post(chunked, "50\r\n" + eighty + "\r\n0\r\n\r\n"), post("Content-Length: 80\r\n", eighty)},
        {post(chunked, "50\r\n" + eighty + "\r\n1\r\nx"), tooLarge},
        {paddedHead(16380, "Host: a\r\n" + chunked) + "0\r\n\r\n", tooLarge},
        {post(chunked, "zz\r\n"), httpAnswer("400 Bad Request", "bad request")},
        {"GET / HTTP/1.1\r\r\n\r\n", httpAnswer("400 Bad Request", "bad request")},
        {post(repeated("A: b\r\n", 64), ""), headTooLarge},
        {repeated("x", 16384), headTooLarge},
        {"GET " + repeated("x", 16358) + repeated(" ", 22), headTooLarge},
        {"GET " + repeated("x", 16359) + repeated(" ", 21), httpAnswer("414 URI Too Long")},
    };
    for (const auto& [request, outcome] : cases) {
        for (const std::size_t pieceLength : {1, 7, 8192}) {
            EXPECT_EQ(frame(request, pieceLength), outcome) << pieceLength << ": " << request.substr(0, 200);
        }
    }
    // Apart from the table because it depends on the pieces: byte by byte, the request would be
    // complete before the x arrives.
    EXPECT_EQ(frame(post(chunked, "0\r\n\r\nx"), 8192), httpAnswer("400 Bad Request", "bad request"));
}

TEST_F(Connections, WriteTheirOwnFramingAndNothingThatBreaksALine) {
    // The two framing fields are dropped whatever their case, and the others keep their order.
    const HeaderField extra[] = {{"B", "1"}, {"content-length", "9"}, {"Transfer-Encoding", "chunked"}, {"A", "2"}};
    EXPECT_EQ(write({418, "tea", "text/plain", extra}),
              httpAnswer("418 OK", "tea", "Content-Type: text/plain\r\nB: 1\r\nA: 2\r\n"));

    const std::string internalError = httpAnswer("500 Internal Server Error", "internal error");
    const std::string endless = repeated("x", 12288);
    // A line break in a value, a colon in a name, or a value too long to send: each replaces the
    // whole answer, as part of it would mislead the peer.
    for (const HeaderField& field : {HeaderField{"A", "1\nB: 2"}, {"A:", "1"}, {"A", endless}}) {
        EXPECT_EQ(write({.headers = {&field, 1}}), internalError) << field.name;
    }
    EXPECT_EQ(write({.contentType = "a\r\nB: 2"}), internalError);
    // An answer to HEAD has no body, and that holds for the substituted error too.
    EXPECT_EQ(write({.contentType = "\n"}, httpRequest("HEAD /", "Host: a\r\n")), headOf(internalError));
}

TEST_F(Connections, RefuseALongBodyThatWouldOutliveItsScratch) {
    const auto answerFromScratch = [&](std::size_t length) {
        const auto handler = [=](std::string_view, std::span<char> scratch) {
            return Response{.body = {scratch.data(), length}};
        };
        return exchangeInMemory(*server, handler, get, [] { return 8192U; });
    };
    // The handler writes nothing into the scratch, hence the zero bytes. The limit is for bodies
    // that lie in the scratch; the next test sends 140,000 bytes from elsewhere.
    EXPECT_EQ(answerFromScratch(8192), httpAnswer("200 OK", std::string(8192, '\0')));
    EXPECT_EQ(answerFromScratch(8193),
              httpAnswer("500 Internal Server Error", "response exceeds inline scratch buffer"));
}

TEST_F(Connections, HoldBackALongBodyFromASlowPeer) {
    // Lives until the end of the test, as the body is still being sent long after the handler has
    // returned.
    const std::string body = repeated("0123456", 20000);
    Connection& connection = openAndAsk();
    answerRequests(*server, [&](std::string_view, std::span<char>) { return Response{.body = body}; });

    std::string sent;
    while (connection.hasOutput()) {
        ASSERT_FALSE(isFinished(connection));
        pumpBody(connection);
        flushOutput(connection);
        // The bound is 20480 bytes for a body of 140,000, so the server must wait for the peer
        // instead of queueing everything.
        ASSERT_LE(connection.bytesWaiting(), 16384U + 4096U);
        // A view into the buffer, so it must be copied to `sent` before the pop.
        const std::string_view sip = connection.sendBuffer.waiting().substr(0, 1000);
        sent += sip;
        connection.sendBuffer.pop(sip.size());
    }
    EXPECT_TRUE(sent == httpAnswer("200 OK", body));
    EXPECT_TRUE(isFinished(connection));
}

TEST(ByteQueue, KeepsEveryByteWhenItMakesRoom) {
    ByteQueue<8> queue;
    queue.push("abcdef");
    queue.pop(4);
    // Two bytes wait, so 6 of 8 is the most that can be freed, and the push takes 6 of 7 and says
    // so.
    queue.makeRoomFor(7);
    EXPECT_EQ(queue.push("ghijklm"), 6U);
    EXPECT_EQ(queue.waiting(), "efghijkl");
}

TEST_F(Connections, TellWhyARawAnswerCannotBeSent) {
    const std::string bufferful = repeated("x", 32768);
    EXPECT_EQ(sendRawResponse(*server, 99, "x"), ErrorCode::UnknownConn);
    EXPECT_EQ(sendRawResponse(*server, open().connectionId, "x"), ErrorCode::HandshakeIncomplete);
    const std::uint32_t id = openAndAsk().connectionId;
    // An answer that is too large by itself costs nothing: the next two sends on this connection
    // succeed. The third finds no room, and that closes the connection.
    EXPECT_EQ(sendRawResponse(*server, id, bufferful + "x"), ErrorCode::BufferTooSmall);
    EXPECT_EQ(sendRawResponse(*server, id, bufferful), ErrorCode::None);
    EXPECT_EQ(sendRawResponse(*server, id, bufferful), ErrorCode::None);
    EXPECT_EQ(sendRawResponse(*server, id, "x"), ErrorCode::WriteStalled);
    EXPECT_EQ(findConnection(*server, id), nullptr);
}

TEST_F(Connections, HaveIdsThatSkipZeroAndThoseInUse) {
    Connection& first = open();
    // 33 is 32 + 1 and shares its low five bits with the first id, so a lookup must compare the
    // whole id.
    server->nextConnectionId = 33;
    Connection& sameLowBits = open();
    EXPECT_EQ(findConnection(*server, 1), &first);
    EXPECT_EQ(findConnection(*server, 33), &sameLowBits);

    server->nextConnectionId = UINT32_MAX;
    EXPECT_EQ(open().connectionId, UINT32_MAX);
    // After the largest id the counter wraps. 0 is skipped, and 1 still belongs to `first`.
    EXPECT_EQ(open().connectionId, 2U);
}

TEST_F(Connections, LoseNoEventToAFullQueue) {
    using enum ServerEvent::Kind;
    Connection& leaving = open();
    collectEvents(*server);
    // Filler under an id that no connection has, so the events below find no room.
    while (!server->eventQueue.full()) {
        server->eventQueue.push({.connectionId = 1000});
    }
    closeConnection(*server, leaving, CloseReason::idle);
    // Closing twice must still give one closed event.
    closeConnection(*server, leaving, CloseReason::idle);
    // The slot may not be reused while its closed event is undelivered.
    EXPECT_NE(&openAndAsk(), &leaving);

    std::vector<ServerEvent::Kind> kinds[3];
    // Each pop frees one place, and collectEvents then moves a waiting event into it.
    for (; !server->eventQueue.empty(); collectEvents(*server)) {
        if (const ServerEvent event = server->eventQueue.pop(); event.connectionId != 1000) {
            kinds[event.connectionId].push_back(event.kind);
        }
    }
    EXPECT_EQ(kinds[1], (std::vector{opened, closed}));
    EXPECT_EQ(kinds[2], (std::vector{opened, request}));
    EXPECT_EQ(server->activeCount, 1U);
}

} // namespace
} // namespace kestrovane
