/*
 * Feeds literal byte strings straight to the parsers for request heads, authorities, chunked
 * bodies and pad packets, with no socket involved. Tables often place a row that just passes
 * beside one that just fails, which pins a limit from both sides. Request heads and chunked bodies
 * are compared by error name, so those rows fix the reason for a refusal, while authorities and
 * pad bodies only have to be accepted or refused.
 */
#include "phone/http/authority.h"
#include "phone/http/chunked.h"
#include "phone/http/request_head.h"
#include "phone/pad_body.h"
#include "support/http/messages.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

using enum ErrorCode;
using namespace std::string_literals;

// Success reads as None, so one table can hold accepted and refused rows. The printed input is cut
// at 200 bytes because some callers pass 16 KB.
void expectParse(const std::string& bytes, ErrorCode expected) {
    EXPECT_EQ(errorName(parseRequestHead(bytes).error()), errorName(expected)) << bytes.substr(0, 200);
}

TEST(RequestHead, HoldsWhatWasSent) {
    // Names match in any letter case, blanks around a value are dropped, and 007 is read as
    // decimal 7. The lookup of "a" finds the first of two such headers.
    const std::string bytes =
        httpRequest("POST /pad?x",
                    "hOST: \t10.0.0.7:8186 \r\nContent-Length:007\r\nEarly-Data: 1\r\nA: \xC3\xA9\r\na: 2\r\n", "body");
    const Result<RequestHead> head = parseRequestHead(bytes);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->method, HttpMethod::post);
    EXPECT_EQ(head->target, "/pad?x");
    EXPECT_EQ(head->authority, "10.0.0.7:8186");
    EXPECT_EQ(head->contentLength, 7U);
    EXPECT_TRUE(head->earlyData);
    // The head's length includes the blank line, so the body starts exactly there.
    EXPECT_EQ(bytes.substr(head->headLength), "body");
    EXPECT_EQ(findRequestHeader(*head, "a"), "\xC3\xA9");
    EXPECT_EQ(findRequestHeader(*head, "Origin"), std::nullopt);

    // With no Host header, the authority of an absolute URL stands in for it, even when looked up
    // as a header. Methods are case-sensitive, so "get" is not GET.
    const Result<RequestHead> hostless = parseRequestHead("get http://Example:81?q HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(hostless);
    EXPECT_EQ(hostless->method, HttpMethod::other);
    EXPECT_EQ(findRequestHeader(*hostless, "host"), "Example:81");
}

// These rows carry no headers, so HTTP/1.1 fails for want of a Host where HTTP/1.0 passes. A
// method may have 64 characters, not 65.
TEST(RequestHead, RequestLineIsStrict) {
    const struct {
        std::string line;
        ErrorCode error;
    } cases[] = {
        {"GET / HTTP/1.0", None},
        {"OPTIONS * HTTP/1.0", None},
        {repeated("M", 64) + " / HTTP/1.0", None},
        {repeated("M", 65) + " / HTTP/1.0", InvalidRequestLine},
        {"", InvalidRequestLine},
        {"GET /", InvalidRequestLine},
        {"GET  HTTP/1.0", InvalidRequestLine},
        {"GET  / HTTP/1.0", InvalidRequestLine},
        {"GET / HTTP/1.0 ", InvalidRequestLine},
        {"GET / HTTP/2.0", InvalidRequestLine},
        {"GET / http/1.0", InvalidRequestLine},
        {"GET * HTTP/1.0", InvalidRequestLine},
        {"G(T / HTTP/1.0", InvalidRequestLine},
        {"GET /\t HTTP/1.0", InvalidRequestLine},
        {"GET /\xC3\xA9 HTTP/1.0", InvalidRequestLine},
        {"GET / HTTP/1.0\nHost: a", InvalidRequestLine},
        {"GET / HTTP/1.1", InvalidHost},
        {"GET HTTP:/// HTTP/1.0", InvalidHost},
        {"GET http://user@a/ HTTP/1.0", InvalidHost},
    };
    for (const auto& [line, error] : cases) {
        expectParse(line + "\r\n\r\n", error);
    }
}

// Each row follows a "Host: a" line, which counts: 63 more headers make 64 and pass, 64 more make
// 65 and fail. That line also makes "HOST: a" a duplicate. A length and a transfer coding clash in
// either order, even when the length is 0, and 2^64 - 1 is the largest length accepted.
TEST(RequestHead, HeadersThatCouldBeReadTwoWaysAreRefused) {
    const struct {
        std::string lines;
        ErrorCode error;
    } cases[] = {
        {repeated("A: b\r\n", 63), None},
        {repeated("A: b\r\n", 64), TooManyHeaders},
        {"\tfolded\r\n", ObsoleteLineFolding},
        {"A : b\r\n", InvalidHeader},
        {": b\r\n", InvalidHeader},
        {"A\r\n", InvalidHeader},
        {"A: b\rc\r\n", InvalidHeader},
        {"A: \x7F\r\n", InvalidHeader},
        {"HOST: a\r\n", DuplicateHost},
        {"Content-Length: 18446744073709551615\r\n", None},
        {"Content-Length: 18446744073709551616\r\n", InvalidContentLength},
        {"Content-Length: +1\r\n", InvalidContentLength},
        {"Content-Length:\r\n", InvalidContentLength},
        {"Content-Length: 1\r\nContent-Length: 1\r\n", DuplicateContentLength},
        {"Transfer-Encoding: CHUNKED\r\n", None},
        {"Transfer-Encoding: chunked,\r\n", InvalidHeader},
        {"Transfer-Encoding: gzip, chunked\r\n", AmbiguousFraming},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", AmbiguousFraming},
        {"Transfer-Encoding: chunked\r\nContent-Length: 0\r\n", AmbiguousFraming},
        {"Content-Length: 0\r\nTransfer-Encoding: chunked\r\n", AmbiguousFraming},
    };
    for (const auto& [lines, error] : cases) {
        expectParse(httpRequest("GET /", "Host: a\r\n" + lines), error);
    }
}

TEST(RequestHead, EndsWithinSixteenKilobytes) {
    // The limit of 16384 bytes includes the closing blank line. Here 16383 bytes may still grow
    // into a head, 16381 + 4 = 16385 is over, and 16380 + 4 = 16384 fits, so that last head fails
    // only for its contents.
    expectParse(repeated("x", 16383), Incomplete);
    expectParse(repeated("x", 16381) + "\r\n\r\n", HeadersTooLarge);
    expectParse(repeated("x", 16380) + "\r\n\r\n", InvalidRequestLine);
}

TEST(RequestHead, UrlAndHostMustAgree) {
    const struct {
        std::string url;
        std::string host;
        ErrorCode error;
    } cases[] = {
        {"http://LOCALHOST./state", "localhost:80", None},
        {"https://[::1]/", "[0:0::1]:443", None},
        {"http://[::ffff:10.0.0.7]", "[0:0:0:0:0:FFFF:a00:7]", None},
        {"http://localhost/state", "localhost:8186", AmbiguousAuthority},
        {"http://a/", "b", AmbiguousAuthority},
        {"http://[1::]/", "[::1]", AmbiguousAuthority},
    };
    for (const auto& [url, host, error] : cases) {
        expectParse(httpRequest("GET " + url, "Host: " + host + "\r\n"), error);
    }
}

// A name may have 253 characters, not counting one final dot. A port has at most five digits, so
// 08186 passes and 000080 does not, though its value is in range.
TEST(Authority, IsANameOrAnIpv6LiteralWithAnOptionalPort) {
    for (const std::string& text : {"a."s, "_a-.b"s, "a:08186"s, "a:65535"s, "[::]"s, "[1:2:3:4:5:6:7::]:1"s,
                                    "[1:2:3:4:5:6:1.2.3.4]"s, repeated("a", 253) + ".:65535"}) {
        EXPECT_TRUE(parseAuthority(text)) << text;
    }
    // In the IPv6 rows "::" may appear once and must stand for at least one group, so it cannot
    // join eight written ones. A dotted IPv4 tail fills two groups and may only come last.
    for (const std::string& text : {""s,
                                    "."s,
                                    ".a"s,
                                    "a.."s,
                                    "a..b"s,
                                    "a b"s,
                                    "a@b"s,
                                    ":80"s,
                                    "a:"s,
                                    "a:0"s,
                                    "a:65536"s,
                                    "a:000080"s,
                                    "a:1:2"s,
                                    repeated("a", 254),
                                    "[::1"s,
                                    "[::1]80"s,
                                    "[]"s,
                                    "[::1%eth0]"s,
                                    "[1::2::3]"s,
                                    "[:::]"s,
                                    "[00001::]"s,
                                    "[1:2:3:4:5:6:7]"s,
                                    "[1:2:3:4::5:6:7:8]"s,
                                    "[1:2:3:4:5:6:7:8:9]"s,
                                    "[1.2.3.4::]"s,
                                    "[::1.2.3.256]"s}) {
        EXPECT_FALSE(parseAuthority(text)) << text;
    }
}

/// The decoded body, or the name of the failure.
std::string decodeInPieces(std::string_view input, std::size_t inputStep, std::size_t outputStep) {
    ChunkDecoder decoder;
    std::string body;
    std::string output(outputStep, '\0');
    while (!input.empty()) {
        const Result<ChunkProgress> progress = decodeChunked(decoder, input.substr(0, inputStep), output);
        if (!progress) {
            // A failed decoder stays failed: even a well-formed body is then refused as malformed,
            // whatever the first error was.
            EXPECT_EQ(decodeChunked(decoder, "0\r\n\r\n", output).error(), MalformedChunked);
            return std::string(errorName(progress.error()));
        }
        body += output.substr(0, progress->produced);
        // A full output buffer can stop the decoder before the end of its input, so only what it
        // consumed is dropped and the rest is offered again.
        input.remove_prefix(progress->consumed);
        if (progress->ended) {
            // Bytes after the final chunk must be left unconsumed, since they are not part of this
            // body.
            return input.empty() ? body : body + " before " + std::string(input);
        }
    }
    return "unfinished";
}

// Sizes are hexadecimal, so 1A announces 26 bytes. Sixteen digits fit in 64 bits and a seventeenth
// overflows. A size line may have 127 characters before its line end, as in 2 + 125. Trailers may
// take 4096 bytes with their closing blank line, as in 2 + 4090 + 4.
TEST(ChunkDecoder, GivesTheSameHoweverTheBytesArrive) {
    const std::string malformed = "MalformedChunked";
    const struct {
        std::string input;
        std::string result;
    } cases[] = {
        {"5\r\nhello\r\n00a\r\n0123456789\r\n0\r\n\r\n", "hello0123456789"},
        {"1A\r\n" + repeated("z", 26) + "\r\n0\r\n\r\nmore", repeated("z", 26) + " before more"},
        {"1 \t;name=value\r\nx\r\n0\r\nA: b\r\nC:\r\n\r\n", "x"},
        {"FFFFFFFFFFFFFFFF\r\nx", "unfinished"},
        {"10000000000000000\r\n", malformed},
        {"1;\r\n", malformed},
        {"1;a\0\r\n"s, malformed},
        {"1;a\rb\r\n", malformed},
        {";a\r\n", malformed},
        {"1 \r\n", malformed},
        {" 1\r\n", malformed},
        {"0x1\r\n", malformed},
        {"1\n", malformed},
        {"11\nx\r\n0\r\n\r\n", malformed},
        {"1\r\nx\n", malformed},
        {"1\r\nx\r0", malformed},
        {"0\r\nno colon", malformed},
        {"0\r\nA\r\n", malformed},
        {"0\r\n: b", malformed},
        {"0\r\nA: b\n", malformed},
        {"0\r\n\rx", malformed},
        {"0;" + repeated("e", 125) + "\r\n\r\n", ""},
        {"0;" + repeated("e", 126) + "\r\n\r\n", "ChunkLineTooLong"},
        {"0\r\nA:" + repeated("b", 4090) + "\r\n\r\n", ""},
        {"0\r\nA:" + repeated("b", 4091) + "\r\n\r\n", "TrailersTooLarge"},
    };
    for (const auto& [input, result] : cases) {
        // The same result must come from the whole input at once, from single bytes, which split
        // every token, and from an output of two bytes, which interrupts chunk data.
        EXPECT_EQ(decodeInPieces(input, input.size(), 100), result) << input;
        EXPECT_EQ(decodeInPieces(input, 1, 100), result) << input;
        EXPECT_EQ(decodeInPieces(input, input.size(), 2), result) << input;
    }
}

// Seats are sent from 1 and stored from 0, and the two axes are sent in hundredths, so -35 becomes
// -0.35. In the last number 1 is stroke, 2 is use, and 4 on its own is leave.
TEST(PadBody, ReadsSixLenientDecimals) {
    const auto packet = parsePadBody("+2,4_294_967_295,017,-35,-100,1");
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->seat, 1U);
    EXPECT_EQ(packet->client, 4294967295U);
    EXPECT_EQ(packet->seq, 17U);
    EXPECT_EQ(packet->controls, (PadControls{.x = -0.35F, .z = -1, .stroke = true}));
    EXPECT_FALSE(packet->leave);

    EXPECT_EQ(parsePadBody("1,1,1,0,0,3").value().controls, (PadControls{.stroke = true, .use = true}));
    EXPECT_EQ(parsePadBody("1,1,1,0,0,-0").value().controls, PadControls{});
    EXPECT_EQ(parsePadBody("1,1,1,0,0,4").value().controls, PadControls{});
    EXPECT_TRUE(parsePadBody("1,1,1,0,0,4").value().leave);
}

// Seats run from 1 to 4, client and sequence start at 1, and axes stay within 100 either way.
// Leave cannot be combined with stroke, hence no 5. An underscore needs a digit on both sides. The
// last body holds 2^64 + 1, which would pass as client 1 if the sum were allowed to wrap.
TEST(PadBody, RefusesAnythingElse) {
    for (const char* body : {"0,42,1,0,0,0", "5,42,1,0,0,0", "1,0,1,0,0,0", "1,42,0,0,0,0", "1,42,1,101,0,0",
                             "1,42,1,0,-101,0", "1,42,1,0,0,5", "1,42,1,0,0", "1,42,1,0,0,0,0", "1, 42,1,0,0,0",
                             "1,42,1,,0,0", "1,42,1,-,0,0", "1,_4,1,0,0,0", "1,4_,1,0,0,0", "1,+_4,1,0,0,0",
                             "1,-1,1,0,0,0", "1,4294967296,1,0,0,0", "1,18446744073709551617,1,0,0,0"}) {
        EXPECT_FALSE(parsePadBody(body)) << body;
    }
}

} // namespace
} // namespace kestrovane
