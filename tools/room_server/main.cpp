// A stand-in for the room server, so that games on one machine can race each other. It listens on loopback only.

#include "base/ascii.h"
#include "room_server/room_service.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>

namespace kestrovane::standin {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::uint16_t defaultPort = 8187;

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The library's own choice is SO_REUSEPORT, under which a second server would start and take half the players.
void allowRestartButNoSharing(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// Returns the port that was bound, or a negative number.
int bindTo(httplib::Server& server, std::uint16_t port) {
    server.set_socket_options(allowRestartButNoSharing);
    if (port == 0) {
        return server.bind_to_any_port(loopback);
    }
    return server.bind_to_port(loopback, port) ? port : -1;
}

int serve(std::uint16_t wantedPort) {
    std::random_device entropy;
    RoomService rooms(std::uniform_int_distribution<std::uint64_t>()(entropy));
    std::mutex roomsLock;

    httplib::Server server;
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1000);
    server.set_payload_max_length(4096);
    server.Post("/api/room", [&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(roomsLock);
        const Reply reply = rooms.handle(request.body, secondsNow());
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });

    const int port = bindTo(server, wantedPort);
    if (port < 0) {
        std::fprintf(stderr, "Cannot listen on port %d.\n", wantedPort);
        return 1;
    }
    std::printf("Rooms are served at http://%s:%d\n", loopback, port);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}

} // namespace
} // namespace kestrovane::standin

int main(int argc, char** argv) {
    using namespace kestrovane::standin;
    const std::optional<std::uint16_t> port = argc == 2 ? kestrovane::parseDigits<std::uint16_t>(argv[1]) : defaultPort;
    if (argc > 2 || !port) {
        std::fputs("usage: room_server [PORT]   (0 picks a free one)\n", stderr);
        return 1;
    }
    return serve(*port);
}
