/*
 * Implements the tests' TCP client on POSIX sockets: it connects to a loopback port and can end
 * the connection gently or abruptly.
 */
#include "phone/client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace kestrovane {
namespace {

// An id is the descriptor plus one, so a failed socket call, -1, is stored as 0.
int descriptorOf(Socket socket) {
    return static_cast<int>(socket.id - 1);
}

} // namespace

Client::Client(std::uint16_t port) : socket_{static_cast<std::uintptr_t>(::socket(AF_INET, SOCK_STREAM, 0) + 1)} {
    const int on = 1;
    const sockaddr_in address = {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // Without this the system may hold back small sends and join them.
    setsockopt(descriptorOf(socket_), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    EXPECT_EQ(connect(descriptorOf(socket_), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

void Client::halfClose() {
    shutdown(descriptorOf(socket_), SHUT_WR);
}

void Client::reset() {
    // A linger time of zero makes the close send a reset, so it must be set first.
    const linger atOnce = {.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptorOf(socket_), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    closeSocket(socket_);
}

} // namespace kestrovane
