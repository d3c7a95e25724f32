#include "online/online_race.h"
#include "online/protocol.h"

#include <cstdlib>

using namespace kestrovane;

// Whatever a server answers, a room that gets through has our seat in it and a race that we can start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const HttpAnswer answer{.status = 200, .body = {reinterpret_cast<const char*>(data), size}};
    for (const RoomOp op : {RoomOp::create, RoomOp::sync}) {
        const RoomResult result = readRoomResult({.op = op, .code = {'K', '7', 'M', 'P', '2', 'X'}}, answer);
        if (result.kind != RoomResultKind::room) {
            continue;
        }
        const RoomAnswer& room = result.answer;
        GameState state;
        if (!room.players[room.seat] || (room.round != 0 && !startOnlineRace(state, room))) {
            std::abort();
        }
    }
    return 0;
}
