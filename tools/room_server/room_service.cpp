#include "room_server/room_service.h"

#include "room_server/top_fields.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace kestrovane::standin {
namespace {

constexpr std::size_t host = 0;

Reply refusal(int status, const std::string& reason) {
    return {status, R"({"error":")" + reason + R"("})"};
}

} // namespace

struct RoomService::Request {
    explicit Request(const TopFields& json)
        : op(json.text("op")), code(json.text("code")), token(json.text("token")), snapshot(json.text("snapshot")),
          course(json.number("course")), seed(json.number("seed")), round(json.number("round")),
          frame(json.number("frame")), input(json.number("input")) {}

    std::string op, code, token, snapshot;
    std::uint32_t course, seed, round, frame, input;
};

Reply RoomService::handle(std::string_view body, double nowSeconds) {
    dropAbsentees(nowSeconds);

    const std::optional<TopFields> json = readTopFields(body);
    if (!json) {
        return refusal(400, "not a JSON object");
    }
    const Request request(*json);
    if (request.course > 2 || request.seed > 999'999) {
        return refusal(400, "no such river");
    }
    if (request.op == "create") {
        return create(request, nowSeconds);
    }
    const auto found = rooms_.find(request.code);
    if (found == rooms_.end()) {
        return refusal(404, "no such room");
    }
    return request.op == "join" ? join(found->second, nowSeconds) : serveSeat(found->second, request, nowSeconds);
}

Reply RoomService::create(const Request& request, double now) {
    std::string code;
    do {
        code = randomText("ABCDEFGHJKLMNPQRSTUVWXYZ23456789", "######");
    } while (rooms_.contains(code));
    return join(rooms_[code] = {.code = code, .course = request.course, .seed = request.seed}, now);
}

Reply RoomService::join(Room& room, double now) {
    auto* const seat = std::ranges::find_if_not(room.seats, &Seat::taken);
    if (seat == room.seats.end()) {
        return refusal(409, "room full");
    }
    if (room.round != 0) {
        return refusal(409, "race underway");
    }
    *seat = {.token = randomText("0123456789abcdef", "########-####-####-####-############"), .lastHeard = now};
    return describe(room, seat - room.seats.begin(), true);
}

Reply RoomService::serveSeat(Room& room, const Request& request, double now) {
    const std::size_t seat = std::ranges::find(room.seats, request.token, &Seat::token) - room.seats.begin();
    if (request.token.empty() || seat == room.seats.size() || (request.op == "start" && seat != host)) {
        return refusal(403, "not your seat");
    }
    room.seats[seat].lastHeard = now;
    if (request.op == "leave") {
        room.seats[seat] = {};
        dropAbsentees(now);
        return {.body = "{}"};
    }
    if (request.op != "sync" && request.op != "start") {
        return refusal(400, "no such op");
    }
    // A request from an earlier round, such as a repeated start, only learns of the current one.
    if (request.round == room.round) {
        request.op == "sync" ? sync(room, seat, request) : start(room, request);
    }
    return describe(room, seat, false);
}

void RoomService::sync(Room& room, std::size_t seat, const Request& request) {
    room.seats[seat].input = request.input;
    // A host that missed an answer repeats its frame number, with a newer snapshot.
    if (seat == host && !request.snapshot.empty() && request.frame >= room.frame) {
        room.frame = request.frame;
        room.snapshot = request.snapshot;
    }
}

void RoomService::start(Room& room, const Request& request) {
    room.course = request.course;
    room.seed = request.seed;
    room.round += 1;
    room.frame = 0;
    room.snapshot.clear();
    // The game gives only the seats after the last player to CPU racers, so a gap would be a boat that nobody drives.
    std::stable_partition(room.seats.begin(), room.seats.end(), [](const Seat& seat) { return seat.taken(); });
    room.racers = room.playerCount();
    for (Seat& seat : room.seats) {
        seat.input = 0;
    }
}

void RoomService::dropAbsentees(double now) {
    for (auto& [code, room] : rooms_) {
        const auto silent = [now](const Seat& seat) { return now - seat.lastHeard > seatLifeSeconds; };
        std::ranges::replace_if(room.seats, silent, Seat{});
    }
    std::erase_if(rooms_, [](const auto& entry) { return !entry.second.seats[host].taken(); });
}

/// The pattern with each '#' replaced by a random character of the alphabet.
std::string RoomService::randomText(std::string_view alphabet, std::string_view pattern) {
    std::string text(pattern);
    for (char& character : text) {
        character = character == '#' ? alphabet[random_() % alphabet.size()] : character;
    }
    return text;
}

Reply RoomService::describe(const Room& room, std::size_t seat, bool withToken) {
    rapidjson::StringBuffer body;
    rapidjson::Writer json(body);
    const auto number = [&](const char* key, std::uint64_t value) { json.Key(key) && json.Uint64(value); };
    const auto text = [&](const char* key, const std::string& value) { json.Key(key) && json.String(value.c_str()); };
    const auto perSeat = [&](const char* key, auto write) {
        json.Key(key);
        json.StartArray();
        std::ranges::for_each(room.seats, write);
        json.EndArray();
    };

    json.StartObject();
    text("code", room.code);
    if (withToken) {
        text("token", room.seats[seat].token);
    }
    text("phase", room.round == 0 ? "lobby" : "race");
    number("course", room.course);
    number("seed", room.seed);
    number("seat", seat);
    number("humans", room.round == 0 ? room.playerCount() : room.racers);
    number("round", room.round);
    number("frame", room.frame);
    perSeat("inputs", [&](const Seat& each) { json.Uint(each.input); });
    perSeat("players", [&](const Seat& each) { json.Bool(each.taken()); });
    // The host would apply its own snapshot like any other, and jump back by one round trip.
    text("snapshot", seat == host ? "" : room.snapshot);
    json.EndObject();
    return {.body = body.GetString()};
}

} // namespace kestrovane::standin
