/*
 * Blocking reads are built from a poll with a time limit followed by one receive, and an empty
 * string stands for the end.
 */
#include "phone/client.h"

#include <gtest/gtest.h>

#include <array>

namespace kestrovane {

bool Client::send(std::string_view bytes) {
    return sendBytes(socket_, bytes).bytes == bytes.size();
}

bool Client::hearsWithin(int timeoutMs) {
    PollEntry entry = {socket_, {.read = true}};
    return pollSockets({&entry, 1}, timeoutMs);
}

std::string Client::receiveSome() {
    // A timeout fails the test and returns empty like a close, so receiveAll stops too and does
    // not wait again.
    if (!hearsWithin(60'000)) {
        ADD_FAILURE() << "The server neither answered nor closed";
        return {};
    }
    std::array<char, 65536> buffer;
    return {buffer.data(), receiveBytes(socket_, buffer).bytes};
}

std::string Client::receiveAll() {
    std::string all;
    for (std::string some = receiveSome(); !some.empty(); some = receiveSome()) {
        all += some;
    }
    return all;
}

std::string ask(std::uint16_t port, std::string_view request) {
    Client client(port);
    client.send(request);
    return client.receiveAll();
}

} // namespace kestrovane
