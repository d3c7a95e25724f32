#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>

namespace kestrovane::standin {

struct Reply {
    int status = 200;
    std::string body;
};

/// The rules of a room server, in memory and without a socket. Not thread-safe.
class RoomService {
public:
    /// A seat that stays silent this long is given up, and with the host's the whole room.
    static constexpr double seatLifeSeconds = 30;

    /// The seed decides the room codes and seat tokens.
    explicit RoomService(std::uint64_t seed) : random_(seed) {}

    /// Answers the JSON body of one POST to /api/room.
    Reply handle(std::string_view body, double nowSeconds);

private:
    struct Request;

    struct Seat {
        std::string token; ///< Empty while the seat is free.
        std::uint32_t input = 0;
        double lastHeard = 0;

        bool taken() const { return !token.empty(); }
    };

    struct Room {
        std::string code;
        std::uint32_t course = 0;
        std::uint32_t seed = 0;
        std::uint32_t round = 0;
        std::size_t racers = 0; ///< Human seats of the running round.
        std::uint32_t frame = 0;
        std::string snapshot;
        std::array<Seat, 4> seats;

        std::size_t playerCount() const { return std::ranges::count_if(seats, &Seat::taken); }
    };

    Reply create(const Request& request, double now);
    Reply join(Room& room, double now);
    Reply serveSeat(Room& room, const Request& request, double now);
    void dropAbsentees(double now);
    std::string randomText(std::string_view alphabet, std::string_view pattern);

    static void sync(Room& room, std::size_t seat, const Request& request);
    static void start(Room& room, const Request& request);
    static Reply describe(const Room& room, std::size_t seat, bool withToken);

    std::mt19937_64 random_;
    std::map<std::string, Room> rooms_;
};

} // namespace kestrovane::standin
