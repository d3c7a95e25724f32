/*
 * Turns the server's JSON into a `RoomAnswer` in two stages: `readAnswerFields` extracts the
 * fields, then `validateAnswer` checks them against the request and against each other. The first
 * failed check ends the work with its error, so a caller gets either a complete answer or none.
 */
#include "online/answer.h"

#include "base/ascii.h"
#include "online/answer_json.h"
#include "online/base64.h"

namespace kestrovane {
namespace {

/// Only a create request does not know its room yet.
std::optional<RoomCode> roomCodeOf(const AnswerFields& fields, const RoomRequest& request) {
    const std::optional<RoomCode> code = parseRoomCode(fields.code);
    // Any other request must get back the very code it sent.
    return request.op == RoomOp::create || code == request.code ? code : std::nullopt;
}

/// A token is issued with the seat; later answers cannot change it.
std::optional<SeatToken> seatTokenOf(const AnswerFields& fields, const RoomRequest& request) {
    if (!asksForSeat(request.op)) {
        return request.token;
    }
    const std::string_view text = fields.token.value_or("");
    SeatToken token{};
    // A missing token has become an empty text, which fails on its size here.
    if (text.size() != token.size() || !std::ranges::all_of(text, [](char c) { return isHexDigit(c) || c == '-'; })) {
        return std::nullopt;
    }
    std::ranges::copy(text, token.begin());
    return token;
}

bool describesRoom(const AnswerFields& room) {
    // This bound also makes the later cast to `RiverKind` valid.
    const bool river = room.course < riverCount && room.seed < seedCount;
    // The seat's range must be tested before it is used as an index.
    const bool seats = room.humans >= 1 && room.humans <= boatCount && room.seat < boatCount &&
                       room.players[room.seat] && room.players[hostSeat];
    // Round 0 is the lobby. In a race the seat must also be among the humans: with two of them,
    // seat 2 passes in the lobby but not in round 1.
    const bool round = room.round == 0 ? room.phase == "lobby" : room.phase == "race" && room.seat < room.humans;
    return river && seats && round;
}

Result<std::optional<RaceSnapshot>> decodeSnapshot(std::string_view text) {
    RaceSnapshotBytes bytes{};
    // No snapshot is a success with an empty value, not an error.
    if (text.empty()) {
        return {std::nullopt};
    }
    if (text.size() % 4 != 0) {
        return ErrorCode::InvalidPadding;
    }
    // Checked before decoding, so that the text fills `bytes` exactly. A different size is
    // reported as another version's layout.
    if (base64ByteCount(text) != bytes.size()) {
        return ErrorCode::WrongVersion;
    }
    if (!decodeBase64(text, bytes)) {
        return ErrorCode::InvalidState;
    }
    return {std::bit_cast<RaceSnapshot>(bytes)};
}

Result<RoomAnswer> validateAnswer(const AnswerFields& fields, const RoomRequest& request) {
    const std::optional<RoomCode> code = roomCodeOf(fields, request);
    const std::optional<SeatToken> token = seatTokenOf(fields, request);
    if (!code || !token || !describesRoom(fields)) {
        return ErrorCode::InvalidState;
    }
    const auto snapshot = decodeSnapshot(fields.snapshot);
    if (!snapshot) {
        return snapshot.error();
    }
    return RoomAnswer{
        .code = *code,
        .token = *token,
        .course = static_cast<RiverKind>(fields.course),
        .seed = fields.seed,
        .seat = fields.seat,
        .humans = fields.humans,
        .round = fields.round,
        .frame = fields.frame,
        .inputs = fields.inputs,
        .players = fields.players,
        .snapshot = *snapshot,
    };
}

} // namespace

Result<RoomAnswer> parseRoomAnswer(const RoomRequest& request, std::string_view json) {
    // The text fields point into this buffer, so it must outlive `validateAnswer`.
    AnswerScratch scratch;
    const Result<AnswerFields> fields = readAnswerFields(json, scratch);
    return fields ? validateAnswer(*fields, request) : fields.error();
}

} // namespace kestrovane
