#include "phone/client.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

bool becomesReady(Socket socket) {
    PollEntry entry = {socket, {.read = true}};
    return pollSockets({&entry, 1}, 60'000);
}

TEST(Sockets, SendingToAVanishedPeerFailsWithoutASignal) {
    Listener listener = *openListener(0);
    Client peer(listener.address.port);
    ASSERT_TRUE(becomesReady(listener.socket));
    Accepted accepted = acceptConnection(listener);
    ASSERT_EQ(accepted.status, AcceptStatus::accepted);

    peer.reset();
    ASSERT_TRUE(becomesReady(accepted.socket));
    // The first send after a reset reports it; any later one finds the pipe broken, which is what raises the signal.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(sendBytes(accepted.socket, "answer").status, TransferStatus::broken) << attempt;
    }
    closeSocket(accepted.socket);
    closeListener(listener);
}

} // namespace
} // namespace kestrovane
