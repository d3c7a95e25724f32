#pragma once

#include "online/room_code.h"
#include "online/snapshot.h"

// What the game and the room server say to each other.

namespace kestrovane {

enum class RoomOp : std::uint8_t { create, join, sync, start, leave };

/// The other ops are made from a seat, and carry its token.
constexpr bool asksForSeat(RoomOp op) {
    return op == RoomOp::create || op == RoomOp::join;
}

/// Proves to the server whose seat it is. Never shown and never logged.
using SeatToken = std::array<char, 36>;

constexpr std::size_t hostSeat = 0;

struct RoomRequest {
    RoomOp op = RoomOp::create;
    RoomCode code{};
    SeatToken token{};
    RiverKind course = RiverKind::alpine;
    std::uint32_t seed = 0;
    std::uint32_t round = 0;
    std::uint32_t frame = 0;
    InputWord input = 0;
    std::optional<RaceSnapshot> snapshot;
};

/// The room as one seat sees it.
struct RoomAnswer {
    RoomCode code{};
    SeatToken token{};
    RiverKind course = RiverKind::alpine;
    std::uint32_t seed = 0;
    std::size_t seat = hostSeat;
    std::size_t humans = 0;  ///< Seats from this one on go to CPU racers.
    std::uint32_t round = 0; ///< Counts the room's races; 0 before the first.
    std::uint32_t frame = 0; ///< Counts the host's snapshots.
    PerBoat<InputWord> inputs{};
    PerBoat<bool> players{};              ///< Which seats are taken.
    std::optional<RaceSnapshot> snapshot; ///< Not yet checked.
};

/// A request in the name of the seat that was given `answer`.
constexpr RoomRequest requestFrom(const RoomAnswer& answer, RoomOp op) {
    return {.op = op, .code = answer.code, .token = answer.token};
}

enum class RoomResultKind : std::uint8_t {
    room,        ///< `answer` holds it.
    message,     ///< The request was refused for good; `message` tells the player why.
    unreachable, ///< Worth trying again.
    left,
};

/// The outcome of one request.
struct RoomResult {
    RoomResultKind kind = RoomResultKind::unreachable;
    RoomAnswer answer;
    std::string_view message; ///< Always a static text.
};

} // namespace kestrovane
