/*
 * Implements the same test client on Winsock, where a socket is an unsigned handle and options are
 * passed as char pointers.
 */
#include "phone/client.h"

#include <winsock2.h>

#include <gtest/gtest.h>

namespace kestrovane {

// The id is the handle plus one, so INVALID_SOCKET, all bits set, wraps to 0.
Client::Client(std::uint16_t port) : socket_{::socket(AF_INET, SOCK_STREAM, 0) + 1} {
    const BOOL on = TRUE;
    sockaddr_in target = {.sin_family = AF_INET, .sin_port = htons(port)};
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    setsockopt(socket_.id - 1, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    EXPECT_EQ(connect(socket_.id - 1, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
}

void Client::halfClose() {
    shutdown(socket_.id - 1, SD_SEND);
}

void Client::reset() {
    // Zero linger turns the close below into a reset.
    const linger atOnce = {.l_onoff = 1, .l_linger = 0};
    setsockopt(socket_.id - 1, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&atOnce), sizeof atOnce);
    closeSocket(socket_);
}

} // namespace kestrovane
