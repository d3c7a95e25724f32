#pragma once

#include "platform/clock.h"

#include <cstddef>
#include <cstdint>

namespace kestrovane {

/// Times are in nanoseconds.
struct ServerConfig {
    std::int64_t idleTimeout = 2500 * nsPerMs;    ///< Without a byte in or out.
    std::int64_t requestTimeout = 2500 * nsPerMs; ///< From the first byte of a request to its last.
    std::int64_t drainLimit = 75 * nsPerMs;       ///< For the requests under way when the server is stopped.
    std::size_t maxBody = 80;
};

} // namespace kestrovane
