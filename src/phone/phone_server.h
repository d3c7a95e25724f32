#pragma once

#include "phone/hub.h"

#include <cstdint>

namespace kestrovane {

/// Empties the seats and serves phones from a thread of its own; port 0 takes any free one. Logs one line either way,
/// and when it returns false the game simply goes on without phones. Main thread.
bool startPhoneServer(PhoneHub& hub, std::uint16_t port);

/// Gives the requests under way 75 ms to finish and ends the thread. Does nothing unless it runs. Main thread.
void stopPhoneServer(PhoneHub& hub);

} // namespace kestrovane
