/*
 * Checks the HTTP client against local servers that send prepared bytes, and the body decoder on
 * its own. One text in plain and packed forms serves both, so a decoded body can be compared
 * whole. Each client test starts a server with its answers, posts through one helper, and looks at
 * the failure, status and body returned. The cancelling tests post from a second thread and wait
 * until the other end has seen the client before they interrupt it.
 */
#include "base/ascii.h"
#include "platform/body_decoder.h"
#include "platform/http_client.h"
#include "support/build.h"
#include "support/http/messages.h"
#include "support/http/scripted_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <future>
#include <tuple>
#include <vector>

namespace kestrovane {
namespace {

using namespace std::literals;

// Twenty times the seven characters of the word and its space. It is a constant so that buffers
// can be sized by it, exactly or one short.
constexpr std::size_t plainLength = 140;
const std::string plain = repeated("paddle ", 20);

// The same, as the usual tools pack it.
const std::string gzipped = "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x2b\x48\x4c\x49\xc9\x49\x55\x28\x18\x0c\x14\x00"
                            "\x0f\xd3\x22\x2f\x8c\x00\x00\x00"s;
// The suffix on these literals keeps the zero bytes inside them; a string made from a bare pointer
// would end at the first.
const std::string deflated = "\x78\x9c\x2b\x48\x4c\x49\xc9\x49\x55\x28\x18\x0c\x14\x00\x0e\xf2\x32\xc9"s;
const std::string zstandard = "\x28\xb5\x2f\xfd\x04\x58\x75\x00\x00\x38\x70\x61\x64\x64\x6c\x65\x20\x01\x00\x02\x51\xc5"
                              "\x08\xfb\xb2\xef\x48"s;

// All requests go to one path with the same agent and content type, which the header test below
// spells out line by line.
HttpAnswer postTo(HttpClient& client, const std::string& origin, std::span<char> buffer, std::string_view body = "{}") {
    return client.post({origin + "/api/room", "Kestrovane/1", "application/json", body}, buffer);
}

// A coding is matched without regard to case, and an empty one passes the bytes through.
TEST(BodyDecoder, FillsItsBufferExactlyHoweverTheBytesAreSplit) {
    const struct {
        std::string_view coding;
        std::string coded;
    } cases[] = {
        {"", plain},
        {"GZip", gzipped},
        {"deflate", deflated},
        {"zstd", zstandard},
    };
    for (const auto& [coding, coded] : cases) {
        // Cuts the coded bytes at each position in turn. At 0 the first piece is empty, which the
        // decoder has to accept as well.
        for (std::size_t split = 0; split < coded.size(); ++split) {
            const auto decodeInto = [&](std::span<char> buffer) {
                BodyDecoder decoder(coding, buffer);
                decoder.feed(coded.substr(0, split));
                decoder.feed(coded.substr(split));
                return decoder.finish(200);
            };
            // With exactly 140 bytes the text fills the buffer, and the decoder must still reach
            // the end of the coded data with no room left. With 139 it has to report the overflow
            // instead of a shortened body.
            char exact[plainLength];
            char tooSmall[plainLength - 1];
            EXPECT_EQ(decodeInto(exact).body, plain) << coding << " at " << split;
            EXPECT_EQ(decodeInto(tooSmall).failure, HttpFailure::bodyTooLarge) << coding << " at " << split;
        }
    }
}

TEST(HttpClient, SendsExactlyItsHeadersOverOneKeptConnection) {
    // The first answer sets a cookie, and the test looks at the second request to see that it is
    // not sent back.
    ScriptedServer server({scriptedAnswer(200, "one", "Set-Cookie: a=b\r\n"), scriptedAnswer(404, "two")});
    HttpClient client;
    char buffer[16];
    const std::string longBody(1027, 'x');
    EXPECT_EQ(postTo(client, server.origin(), buffer).body, "one");
    EXPECT_EQ(postTo(client, server.origin(), buffer, longBody).status, 404);
    EXPECT_EQ(server.connections(), 1U);

    std::string request = server.requests().at(1);
    // Header names may come in any case and order, so the request is lowered and searched. The
    // body consists of small x only and is not changed by this.
    std::ranges::transform(request, request.begin(), toLower);
    const std::string lines[] = {
        "post /api/room http/1.1",   "host: " + server.origin().substr(7), "user-agent: kestrovane/1",
        "accept-encoding: identity", "content-type: application/json",     "connection: keep-alive",
        "content-length: 1027",
    };
    // Each expected line is cut out once found. Whatever remains beyond the blank line and the
    // body is a header the client should not have sent, or one sent twice.
    for (const std::string& line : lines) {
        const std::size_t at = request.find(line + "\r\n");
        ASSERT_NE(at, std::string::npos) << line << " is not in " << request;
        request.erase(at, line.size() + 2);
    }
    EXPECT_EQ(request, "\r\n" + longBody);
}

TEST(HttpClient, TellsEachKindOfAnswerAndFailure) {
    using enum HttpFailure;
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Announces nine bytes; the cases that use it send only three.
    const std::string promised = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n";
    // Wine's WinHTTP takes some cuts for the answer's end and hands back what came before them.
    enum class UnderWine {
        asTold,
        cut,
        // Wine 8 takes a reset for the end only when it has read the bytes before it, and that is down to chance;
        // Wine 10 never does.
        cutOrAsTold,
    };
    const struct {
        const char* name;
        ScriptedAnswer answer;
        // What the client must return, except where the next field allows for Wine.
        HttpAnswer told;
        UnderWine underWine = UnderWine::asTold;
        std::string_view cut = ""; ///< The body before the cut.
    } cases[] = {
        {"chunks", {chunked + "2\r\nab\r\n1;x=y\r\nc\r\n0\r\n\r\n"}, {none, 200, "abc"}},
        {"until the close", {"HTTP/1.1 200 OK\r\n\r\nabc", Afterwards::close}, {none, 200, "abc"}},
        {"redirect", scriptedAnswer(302, "moved", "Location: /elsewhere\r\n"), {none, 302, "moved"}},
        {"challenge", scriptedAnswer(401, "", "WWW-Authenticate: Basic realm=\"r\"\r\n"), {none, 401, ""}},
        {"no head", {"", Afterwards::close}, {noAnswer}},
        {"half a head", {"HTTP/1.1 200 OK\r\nConte", Afterwards::close}, {noAnswer}, UnderWine::cut},
        {"not HTTP", {"SSH-2.0-Other\r\n\r\n", Afterwards::close}, {noAnswer}},
        {"unknown coding", scriptedAnswer(200, "abc", "Content-Encoding: br\r\n"), {unsupportedCoding}},
        {"oversized", scriptedAnswer(200, plain), {bodyTooLarge}},
        {"bomb", scriptedAnswer(200, gzipped, "Content-Encoding: gzip\r\n"), {bodyTooLarge}},
        {"not gzip", scriptedAnswer(200, "abc", "Content-Encoding: gzip\r\n"), {brokenBody}},
        {"half a gzip", scriptedAnswer(200, gzipped.substr(0, 14), "Content-Encoding: gzip\r\n"), {brokenBody}},
        {"short body", {promised + "abc", Afterwards::close}, {brokenBody}},
        {"reset in a body", {promised + "abc", Afterwards::reset}, {brokenBody}},
        {"bad chunk size", {chunked + "2\r\nab\r\nzz\r\n", Afterwards::close}, {badChunks}, UnderWine::cut, "ab"},
        {"chunks end early", {chunked + "5\r\nab", Afterwards::close}, {badChunks}, UnderWine::cut, "ab"},
        {"reset in a chunk", {chunked + "5\r\nab", Afterwards::reset}, {brokenBody}, UnderWine::cutOrAsTold, "ab"},
    };
    // Makes the three fields comparable in one step.
    const auto fields = [](const HttpAnswer& answer) { return std::tuple(answer.failure, answer.status, answer.body); };
    for (const auto& [name, answer, told, underWine, cut] : cases) {
        // The acceptable answers. Outside Windows builds it is always the told one alone. In a
        // Windows build a cut case accepts only status 200 with the bytes before the cut, such as
        // "ab" for "bad chunk size", and cutOrAsTold accepts either.
        std::vector<HttpAnswer> right;
        if (!windowsBuild || underWine != UnderWine::cut) {
            right.push_back(told);
        }
        if (windowsBuild && underWine != UnderWine::asTold) {
            right.push_back({none, 200, cut});
        }
        ScriptedServer server({answer});
        HttpClient client;
        // Smaller than the plain text of 140 bytes, which makes "oversized" fail. The gzip form is
        // only 30 bytes long and would fit, so "bomb" shows that the limit applies to the unpacked
        // size.
        char buffer[64];
        const HttpAnswer got = postTo(client, server.origin(), buffer);
        EXPECT_TRUE(std::ranges::any_of(right, [&](const HttpAnswer& one) { return fields(one) == fields(got); }))
            << name << ": failure " << static_cast<int>(got.failure) << ", status " << got.status << ", body \""
            << got.body << '"';
    }
}

TEST(HttpClient, DecodesEachCodingInAnyFraming) {
    const struct {
        std::string_view coding;
        std::string coded;
    } cases[] = {{"gzip", gzipped}, {"deflate", deflated}, {"zstd", zstandard}};
    // A chunk is its length in hexadecimal, a line end, the bytes and another line end. Half of
    // the 30 gzip bytes gives a chunk that starts with "f".
    const auto chunk = [](std::string_view bytes) {
        char size[8];
        const std::string_view hex(size, std::to_chars(size, std::end(size), bytes.size(), 16).ptr);
        return std::string(hex) + "\r\n" + std::string(bytes) + "\r\n";
    };
    for (const auto& [coding, coded] : cases) {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Encoding: " + std::string(coding) + "\r\n";
        // The cut falls inside the packed data, so the decoder has to carry its state from one
        // chunk to the next.
        const std::size_t half = coded.size() / 2;
        const std::string inChunks = head + "Transfer-Encoding: chunked\r\n\r\n" + chunk(coded.substr(0, half)) +
                                     chunk(coded.substr(half)) + chunk("") + "\r\n";
        const std::string byLength = head + "Content-Length: " + std::to_string(coded.size()) + "\r\n\r\n" + coded;
        for (const std::string& answer : {byLength, inChunks}) {
            ScriptedServer server({{answer}});
            HttpClient client;
            char buffer[plainLength];
            const HttpAnswer got = postTo(client, server.origin(), buffer);
            EXPECT_EQ(got.failure, HttpFailure::none) << coding;
            EXPECT_EQ(got.body, plain) << coding;
        }
    }
}

TEST(HttpClient, CancelsWhereverItIsStuckAndWorksAgainAfterwards) {
    // The client gets stuck waiting for the head, within a body of known length, or within a
    // chunk.
    for (const std::string sent : {"", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc",
                                   "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab"}) {
        ScriptedServer stuck({{sent}});
        HttpClient client;
        char buffer[16];
        auto answer = std::async(std::launch::async, [&] { return postTo(client, stuck.origin(), buffer); });
        // The request must have arrived before the cancel, so that it interrupts a call under way
        // and not one yet to begin.
        ASSERT_TRUE(stuck.waitForRequests(1));
        client.cancel();
        EXPECT_EQ(answer.get().failure, HttpFailure::cancelled);

        ScriptedServer willing({scriptedAnswer(200, "yes")});
        // A cancel holds for later calls until it is taken back. This post must not reach the
        // server either, whose single answer is needed for the one after resume.
        EXPECT_EQ(postTo(client, willing.origin(), buffer).failure, HttpFailure::cancelled);
        client.resume();
        EXPECT_EQ(postTo(client, willing.origin(), buffer).body, "yes");
    }
}

TEST(HttpClient, CancelsAHandshakeThatIsNeverAnswered) {
    // Port 0 lets the system choose a free one. The system completes the connection by itself, but
    // nobody here accepts it or replies, so the client waits in the TLS handshake.
    Listener listener = *openListener(0);
    HttpClient client;
    char buffer[16];
    const std::string origin = "https://127.0.0.1:" + std::to_string(listener.address.port);
    auto answer = std::async(std::launch::async, [&] { return postTo(client, origin, buffer); });
    // The listening socket becomes readable once a connection is pending, which tells that the
    // client has got that far. The wait is limited to a minute.
    PollEntry knock{listener.socket, {.read = true}};
    EXPECT_TRUE(pollSockets({&knock, 1}, 60'000));
    client.cancel();
    EXPECT_EQ(answer.get().failure, HttpFailure::cancelled);

    // With the listener gone the connection is refused, so the second post fails at once. Getting
    // noAnswer and not cancelled shows that resume took effect.
    closeListener(listener);
    client.resume();
    EXPECT_EQ(postTo(client, origin, buffer).failure, HttpFailure::noAnswer);
}

} // namespace
} // namespace kestrovane
