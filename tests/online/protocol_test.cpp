/*
 * Checks the texts that pass between the game and a room server: the addresses and invites a
 * player may give, the JSON body written for a request, and the answer read back. Most answers
 * come from `answerJson`, a good answer in which the named members are replaced by raw JSON,
 * added, or left out if the value is empty, so that a case differs from a good one just where it
 * means to. The parser gets the request as well, because the code and token it expects depend on
 * what was asked.
 */
#include "online/answer.h"
#include "online/answer_json.h"
#include "online/invite.h"
#include "online/origin.h"
#include "online/protocol.h"
#include "support/allocation_counter.h"
#include "support/online/fixtures.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

// Escapes nothing, so `text` must hold no quote, and a backslash in it starts an escape.
std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

/// A host name of `length` characters whose labels are as long as they may be.
std::string longHost(std::size_t length) {
    std::string host(length, 'a');
    // Dots fall at 63, 127 and 191, so 253 characters end in a label of 61 and 254 in one of 62.
    // No label is too long in either, and the total alone decides between them.
    for (std::size_t dot = 63; dot < length; dot += 64) {
        host[dot] = '.';
    }
    return host;
}

// The origin comes back as it was written, with its capitals, its final dot and even port 443.
// Just a single slash at the end is dropped.
TEST(ServerOrigin, IsASchemeAHostAndPerhapsAPort) {
    const std::string accepted[] = {
        "https://a.example", "https://A-1.Example.",     "https://a:443",         "https://a:65535",
        "http://127.0.0.1",  "https://" + longHost(253), "http://localhost:8080",
    };
    for (const std::string& origin : accepted) {
        EXPECT_EQ(parseServerOrigin(origin), origin);
        EXPECT_EQ(parseServerOrigin(origin + "/"), origin);
    }
}

TEST(ServerOrigin, RefusesEverythingElse) {
    // clang-format off
    const std::string refused[] = {
        "", "/", "a.example", "https:a", "https://", "https://:1", "HTTPS://a", "ftp://a",
        "http://a.example", "http://LOCALHOST", "http://localhost.", "http://127.0.0.2", "http://localhost:1@a",
        "https://a//", "https://a/b", "https://a:1/b", "https://a?b", "https://a#b", "https://me@a", "https://[::1]",
        "https://a:", "https://a:0", "https://a:65536", "https://a:-1", "https://a:1:2", "https://a:x",
        "https://.", "https://a..b", "https://a..", "https://-a.b", "https://a-.b", "https://a_b", "https://a b",
        "https://" + std::string(64, 'a'), "https://" + longHost(254),
    };
    // clang-format on
    for (const std::string& origin : refused) {
        EXPECT_EQ(parseServerOrigin(origin), std::nullopt) << origin;
    }
}

TEST(ServerOrigin, HasAtMost300Characters) {
    // The limit is for the origin without its final slash: 10 characters, 289 zeros and the 1 make
    // 300. The port is still 1, as leading zeros do not change it.
    const auto ofLength = [](std::size_t length) { return "https://a:" + std::string(length - 11, '0') + "1/"; };
    EXPECT_TRUE(parseServerOrigin(ofLength(300)));
    EXPECT_FALSE(parseServerOrigin(ofLength(301)));
}

// The host is compared without regard to case, but a port written out makes it another server,
// even 443. In a link the first `room` decides: a short code there is not rescued by a good one
// after it. Empty members, as in `a=b&&room=`, are passed over.
TEST(Invite, IsACodeAnAppLinkOrALinkToThisServer) {
    const struct {
        std::string_view text;
        bool valid;
    } cases[] = {
        {" \tk7mp2x\r\n", true},
        {"K7MP20", false},
        {"K7MP2", false},
        {"", false},
        {"https://rooms.example/#room=K7MP2X&join=1", true},
        {"https://ROOMS.example#a=b&&room=k7mp2x", true},
        {"https://rooms.example:443/#room=K7MP2X", false},
        {"https://rooms.example.evil/#room=K7MP2X", false},
        {"http://rooms.example/#room=K7MP2X", false},
        {"https://rooms.example/path#room=K7MP2X", false},
        {"https://rooms.example/?room=K7MP2X", false},
        {"kestrovane://join?from=me&room=K7MP2X", true},
        {"kestrovane://join?room=K7MP2&room=K7MP2X", false},
        {"kestrovane://join?room=K7MP2XX", false},
        {"kestrovane://join?myroom=K7MP2X", false},
        {"Kestrovane://join?room=K7MP2X", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(parseInvite(testOrigin, text), valid ? std::optional(testCode) : std::nullopt) << text;
    }
}

TEST(RequestBody, HoldsTheKeysOfItsOpInOrder) {
    const std::string seat = R"("code":"K7MP2X","token":"0123abcd-4567-89EF-0123-456789abcdef")";
    const std::pair<RoomOp, std::string> cases[] = {
        {RoomOp::create, R"({"op":"create","course":1,"seed":42})"},
        {RoomOp::join, R"({"op":"join","code":"K7MP2X"})"},
        {RoomOp::sync, R"({"op":"sync",)" + seat + R"(,"round":3,"frame":9,"input":4294967295,"snapshot":""})"},
        {RoomOp::start, R"({"op":"start",)" + seat + R"(,"round":3,"course":1,"seed":42})"},
        {RoomOp::leave, R"({"op":"leave",)" + seat + "}"},
    };
    for (const auto& [op, body] : cases) {
        // Each op gets the same full request, so the keys that are missing, such as the code in a
        // create, were left out by the writer because of the op. The input ~0U shows that all 32
        // bits are written as a positive number.
        EXPECT_EQ(writeRequestBody({op, testCode, testToken, RiverKind::swamp, 42, 3, 9, ~0U}).view(), body);
    }
}

TEST(RequestBody, SnapshotsTravelAsStandardBase64) {
    // Bytes fb ff bf become `+/+/`, the two characters in which standard Base64 differs from its
    // URL form. The zeros become As and the last 1 a B: 8 + 871 + 1 = 880 characters for 660
    // bytes, which needs no padding.
    RaceSnapshotBytes bytes{'K', 'V', 'R', 0xfb, 0xff, 0xbf};
    bytes.back() = 1;
    const std::string text = quoted("S1ZS+/+/" + std::string(871, 'A') + "B");
    RoomRequest request = testRequest(RoomOp::sync);
    request.snapshot = std::bit_cast<RaceSnapshot>(bytes);
    EXPECT_TRUE(writeRequestBody(request).view().ends_with(R"("snapshot":)" + text + "}"));

    const Result<RoomAnswer> answer = parseRoomAnswer(request, answerJson({{"snapshot", text}}));
    ASSERT_TRUE(answer && answer->snapshot);
    EXPECT_EQ(std::bit_cast<RaceSnapshotBytes>(*answer->snapshot), bytes);
}

TEST(RoomAnswer, BringsTheRoomAndOurSeat) {
    // A create has no code to compare with, so the code is taken from the answer: the escape is an
    // x, and small letters are raised to capitals.
    const auto answer = parseRoomAnswer({.op = RoomOp::create}, answerJson({{"code", R"("k7mp2\u0078")"}}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, testCode);
    EXPECT_EQ(answer->token, testToken);
    EXPECT_EQ(answer->course, RiverKind::canyon);
    EXPECT_EQ(std::tuple(answer->seed, answer->seat, answer->humans, answer->round, answer->frame),
              std::tuple(999999U, 1U, 3U, 1U, 77U));
    EXPECT_EQ(answer->inputs, (PerBoat<InputWord>{1, 2, 3, 4294967295}));
    EXPECT_EQ(answer->players, (PerBoat<bool>{true, true, true, false}));
    EXPECT_FALSE(answer->snapshot);
}

// On a create or a join the answer is the sole source of the token, so a missing or malformed one
// must fail. A sync already has its token and keeps it whatever the answer says.
TEST(RoomAnswer, OnlyANewSeatTakesItsTokenFromTheServer) {
    for (const std::string& token : {std::string(), {"null"}, quoted("abc"), quoted(std::string(35, 'a') + "g")}) {
        const std::string json = answerJson({{"token", token}});
        EXPECT_EQ(parseRoomAnswer(testRequest(RoomOp::create), json).error(), ErrorCode::InvalidState) << token;
        EXPECT_EQ(parseRoomAnswer(testRequest(RoomOp::join), json).error(), ErrorCode::InvalidState) << token;
        const auto synced = parseRoomAnswer(testRequest(RoomOp::sync), json);
        EXPECT_TRUE(synced && synced->token == testToken) << token;
    }
}

// The value counts and not the spelling: 2500e-1 is 250 and passes, while the 1.5 in the next test
// is refused.
TEST(RoomAnswer, TakesWholeNumbersInAnyNotation) {
    for (const char* const frame : {"250", R"("250")", "250.0", "2.5e2", R"("25E+1")", "2500e-1"}) {
        const auto answer = parseRoomAnswer(testRequest(RoomOp::sync), answerJson({{"frame", frame}}));
        EXPECT_TRUE(answer && answer->frame == 250) << frame;
    }
}

// A value of the wrong type is an UnexpectedToken, and one that is readable but does not fit the
// room is an InvalidState. Round 0 and the lobby phase go together, and either alone is refused.
// Our seat is 1 in the basic answer, so one human is too few for it in a race but will do in the
// lobby.
TEST(RoomAnswer, NamesWhatIsWrongWithIt) {
    using enum ErrorCode;
    // A run of As stands for zero bytes, and `end` takes the place of the last ones so that the
    // length stays exact. With 881 characters the Base64 itself is broken; 884 decode well but to
    // 663 bytes instead of 660, which is taken for another version.
    const auto snapshotOf = [](std::size_t length, const std::string& end = "") {
        return answerJson({{"snapshot", quoted(std::string(length - end.size(), 'A') + end)}});
    };
    const std::pair<std::string, ErrorCode> cases[] = {
        {" " + answerJson({{"extra", R"({"seed":[{"code":null}],"x":1.5})"}}) + "\r\n", None},
        {answerJson({{"round", "0"}, {"phase", R"("lobby")"}, {"humans", "1"}}), None},

        {"", UnexpectedToken},
        {"7", UnexpectedToken},
        {"[" + answerJson() + "]", UnexpectedToken},
        {answerJson() + "x", UnexpectedToken},
        {answerJson() + '\0' + "x", UnexpectedToken},
        {answerJson({{"extra", "\"\xff\""}}), UnexpectedToken},
        {answerJson({{"extra", std::string(8000, '[') + std::string(8000, ']')}}), NoSpaceLeft},
        {answerJson({{"seed", R"(1,"seed":1)"}}), DuplicateField},
        {answerJson({{"frame", ""}}), MissingField},
        {answerJson({{"snapshot", ""}}), MissingField},

        {answerJson({{"frame", "4294967296"}}), UnexpectedToken},
        {answerJson({{"frame", "-1"}}), UnexpectedToken},
        {answerJson({{"frame", "1.5"}}), UnexpectedToken},
        {answerJson({{"frame", R"("1x")"}}), UnexpectedToken},
        {answerJson({{"frame", R"("nan")"}}), UnexpectedToken},
        {answerJson({{"frame", "null"}}), UnexpectedToken},
        {answerJson({{"frame", "[1,2,3,4]"}}), UnexpectedToken},
        {answerJson({{"frame", "{}"}}), UnexpectedToken},
        {answerJson({{"code", "234567"}}), UnexpectedToken},
        {answerJson({{"token", "5"}}), UnexpectedToken},
        {answerJson({{"inputs", "1"}}), UnexpectedToken},
        {answerJson({{"inputs", "[1,2,3]"}}), UnexpectedToken},
        {answerJson({{"inputs", "[1,2,3,4,5]"}}), UnexpectedToken},
        {answerJson({{"inputs", "[1,2,3,[4]]"}}), UnexpectedToken},
        {answerJson({{"players", "[1,1,1,0]"}}), UnexpectedToken},

        {answerJson({{"code", R"("K7MP2Y")"}}), InvalidState},
        {answerJson({{"course", "3"}}), InvalidState},
        {answerJson({{"seed", "1000000"}}), InvalidState},
        {answerJson({{"humans", "5"}}), InvalidState},
        {answerJson({{"round", "0"}, {"phase", R"("lobby")"}, {"humans", "0"}}), InvalidState},
        {answerJson({{"seat", "4"}}), InvalidState},
        {answerJson({{"humans", "1"}}), InvalidState},
        {answerJson({{"players", "[true,false,true,true]"}}), InvalidState},
        {answerJson({{"players", "[false,true,true,true]"}}), InvalidState},
        {answerJson({{"round", "0"}}), InvalidState},
        {answerJson({{"phase", R"("lobby")"}}), InvalidState},

        {snapshotOf(881), InvalidPadding},
        {snapshotOf(884), WrongVersion},
        {snapshotOf(880, "="), WrongVersion},
        {snapshotOf(880, "-AAA"), InvalidState},
    };
    for (const auto& [json, error] : cases) {
        // Comparing names instead of values makes a failure print which error came.
        EXPECT_EQ(errorName(parseRoomAnswer(testRequest(RoomOp::sync), json).error()), errorName(error)) << json;
    }
}

/// The keys that need no escape, shortest first: number 0 is "", then come the printable characters but `"` and `\`,
/// then each pair of them.
std::string shortKey(std::size_t number) {
    std::string letters;
    for (char letter = ' '; letter <= '~'; ++letter) {
        if (letter != '"' && letter != '\\') {
            letters += letter;
        }
    }
    std::string key;
    // Taking 1 off first gives a count without a zero digit, so no two numbers share a key. With
    // 93 letters, 93 is `~` and 94 is two spaces.
    for (; number > 0; number = (number - 1) / letters.size()) {
        key += letters[(number - 1) % letters.size()];
    }
    return key;
}

/// An answer of exactly `maxAnswerBytes`, which after the keys of a room holds as many more as fit and then `last`.
std::string crowdedAnswer(const std::string& last = "") {
    std::string json = answerJson();
    // Takes off the closing brace so that members can follow; `end` puts it back.
    json.pop_back();
    const std::string end = last + "}";
    for (std::size_t number = 0;; ++number) {
        const std::string member = ",\"" + shortKey(number) + "\":0";
        if (json.size() + member.size() + end.size() > maxAnswerBytes) {
            break;
        }
        json += member;
    }
    // Spaces between tokens are legal JSON, so they fill the answer to its exact size without
    // adding a key.
    return json.append(maxAnswerBytes - json.size() - end.size(), ' ') + end;
}

TEST(RoomAnswer, GivesNoKeyTwiceAtItsOwnLevel) {
    using enum ErrorCode;
    const struct {
        std::string json;
        ErrorCode error;
    } cases[] = {
        {answerJson({{"zz", R"(1,"zz":2)"}}), DuplicateField},
        {answerJson({{"zz", R"(1,"z\u007a":2)"}}), DuplicateField},
        {answerJson({{"zz", R"(1,"s\u0065ed":2)"}}), DuplicateField},
        {answerJson({{"zz", "1"}, {"zy", "2"}}), None},
        {answerJson({{"a", R"(1,"a\u0000":2)"}}), None},
        {answerJson({{"zz", R"({"a":1,"a":[{"a":2,"a":3}],"zz":4,"seed":5})"}}), None},
        {crowdedAnswer(), None},
        {crowdedAnswer(",\"" + shortKey(1000) + "\":1"), DuplicateField},
    };
    for (const auto& row : cases) {
        ErrorCode read = None;
        // Just the parse runs inside the count, and `read` carries the outcome out. Finding a
        // repeated key must not use the heap, however many keys there are.
        EXPECT_EQ(allocationsDuring([&] { read = parseRoomAnswer(testRequest(RoomOp::sync), row.json).error(); }), 0U);
        EXPECT_EQ(errorName(read), errorName(row.error)) << row.json.substr(0, 300);
    }
}

} // namespace
} // namespace kestrovane
