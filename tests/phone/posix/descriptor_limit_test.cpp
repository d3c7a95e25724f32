#include "phone/client.h"
#include "phone/running_server.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace kestrovane {
namespace {

TEST(Server, WaitsOutAShortageOfDescriptors) {
    const RunningServer server;
    ASSERT_EQ(ask(server.port(), echoRequest), echoAnswer);

    // Descriptors are handed out from the bottom, so under this limit the client gets the last one.
    Listener probe = *openListener(0);
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    const rlimit tight = {probe.socket.id, usual.rlim_max};
    closeListener(probe);
    setrlimit(RLIMIT_NOFILE, &tight);
    Client client(server.port());
    client.send(echoRequest);
    const bool heard = client.hearsWithin(100);
    setrlimit(RLIMIT_NOFILE, &usual);

    EXPECT_FALSE(heard);
    EXPECT_EQ(client.receiveAll(), echoAnswer);
}

} // namespace
} // namespace kestrovane
