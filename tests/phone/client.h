#pragma once

#include "platform/socket.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrovane {

/// A real connection to a loopback port. No call waits longer than a minute.
class Client {
public:
    explicit Client(std::uint16_t port);
    ~Client() { closeSocket(socket_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Socket socket() const { return socket_; }

    /// False once the server has closed.
    bool send(std::string_view bytes);

    /// Says that nothing more will be sent, and goes on listening.
    void halfClose();

    /// Vanishes with a reset.
    void reset();

    /// Whether bytes or the close arrive within the time.
    bool hearsWithin(int timeoutMs);

    /// The next bytes, or none at the close.
    std::string receiveSome();

    /// All that arrives until the close.
    std::string receiveAll();

private:
    Socket socket_;
};

/// Sends one request on a connection of its own and returns the answer.
std::string ask(std::uint16_t port, std::string_view request);

} // namespace kestrovane
