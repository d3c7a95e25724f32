/*
 * Carries one room request to the server and sorts the outcome. `postRoomRequest` writes the JSON
 * body, posts it and passes the answer to `readRoomResult`, which looks at the transport failure,
 * then the HTTP status, and then, where the status calls for it, the body. The result is a room, a
 * confirmed leave, a message for the player, or `unreachable`, which has no message.
 */
#include "online/protocol.h"

#include "base/maths.h"
#include "online/answer.h"
#include "online/answer_json.h"
#include "online/base64.h"
#include "online/origin.h"

namespace kestrovane {
namespace {

constexpr std::string_view roomPath = "/api/room";

constexpr std::string_view roomUnavailable = "Room unavailable. Check the code and try again.";

void appendSnapshot(RequestBody& body, const std::optional<RaceSnapshot>& snapshot) {
    // `encodeBase64` takes whole groups, so the size of `RaceSnapshot` has to stay a multiple of
    // 3. Without a snapshot the key is still sent, with an empty text.
    std::array<char, base64Length(sizeof(RaceSnapshot))> text{};
    if (snapshot) {
        encodeBase64(std::bit_cast<RaceSnapshotBytes>(*snapshot), text);
    }
    body.append(R"(,"snapshot":"{}")", snapshot ? textOf(text) : "");
}

RoomResult unreachable() {
    return {.kind = RoomResultKind::unreachable};
}

RoomResult refusal(std::string_view message) {
    return {.kind = RoomResultKind::message, .message = message};
}

RoomResult readRoom(const RoomRequest& request, std::string_view json) {
    const Result<RoomAnswer> room = parseRoomAnswer(request, json);
    if (room) {
        return {.kind = RoomResultKind::room, .answer = *room};
    }
    return refusal(room.error() == ErrorCode::WrongVersion ? "Update Kestrovane on every device."
                                                           : "That server did not return a Kestrovane room.");
}

RoomResult readStatus(const RoomRequest& request, int status, std::string_view body) {
    switch (status) {
    // The body of a successful leave is not read.
    case 200: return request.op == RoomOp::leave ? RoomResult{.kind = RoomResultKind::left} : readRoom(request, body);
    // A redirect status ends as a refusal, like 401.
    case 301:
    case 302:
    case 303:
    case 307:
    case 308:
    case 401: return refusal("Online play is unavailable on this server.");
    case 403:
        return refusal(request.op == RoomOp::sync ? "Your seat expired. Join a new room."
                                                  : "This server refused the request.");
    case 404: return refusal("Room closed or expired. Check the code.");
    case 409:
        // Both conflicts share status 409, so the word `full` in the body tells them apart;
        // without it the race counts as underway.
        return refusal(body.find("full") != std::string_view::npos ? "Room full. All four boats are taken."
                                                                   : "Race underway. Ask the host for a new room.");
    case 408:
    case 429: return unreachable();
    // 503 thus counts as unreachable, as 408 does, while 400 gives the general refusal.
    default: return status >= 500 ? unreachable() : refusal(roomUnavailable);
    }
}

} // namespace

// Codes and tokens were checked when they came in, and hold nothing that JSON would escape.
RequestBody writeRequestBody(const RoomRequest& request) {
    // These follow the order of `RoomOp`, whose value is the index below.
    constexpr std::string_view opNames[] = {"create", "join", "sync", "start", "leave"};
    const RoomOp op = request.op;
    // Doubled braces stand for one in the format, here and at the end.
    RequestBody body(R"({{"op":"{}")", opNames[indexOf(op)]);
    if (op != RoomOp::create) {
        body.append(R"(,"code":"{}")", textOf(request.code));
    }
    // A request that asks for a seat has no token yet to send.
    if (!asksForSeat(op)) {
        body.append(R"(,"token":"{}")", textOf(request.token));
    }
    if (op == RoomOp::sync) {
        body.append(R"(,"round":{},"frame":{},"input":{})", request.round, request.frame, request.input);
        appendSnapshot(body, request.snapshot);
    }
    if (op == RoomOp::start) {
        body.append(R"(,"round":{})", request.round);
    }
    if (op == RoomOp::create || op == RoomOp::start) {
        body.append(R"(,"course":{},"seed":{})", indexOf(request.course), request.seed);
    }
    return body.append("}}");
}

RoomResult readRoomResult(const RoomRequest& request, const HttpAnswer& answer) {
    switch (answer.failure) {
    case HttpFailure::none: return readStatus(request, answer.status, answer.body);
    case HttpFailure::brokenBody: return refusal(roomUnavailable);
    default: return unreachable();
    }
}

RoomResult postRoomRequest(HttpClient& http, std::string_view origin, const RoomRequest& request) {
    const FixedText<maxOriginLength + roomPath.size()> url("{}{}", origin, roomPath);
    const RequestBody body = writeRequestBody(request);
    const HttpPost post{.url = url, .userAgent = "Kestrovane/1", .contentType = "application/json", .body = body};
    // The buffer ends with this call, so the result must not point into it; the messages set above
    // are literals, not parts of the body.
    std::array<char, maxAnswerBytes> buffer{};
    return readRoomResult(request, http.post(post, buffer));
}

} // namespace kestrovane
