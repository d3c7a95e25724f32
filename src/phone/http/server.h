#pragma once

#include "base/error.h"
#include "phone/http/response.h"
#include "phone/http/server_config.h"
#include "platform/socket.h"

#include <atomic>

// A request's way through this folder:
//
//     in:   traffic -> request_reader (framing, request_head, chunked) -> event_queue -> request_dispatch -> handler
//     out:  handler -> response_writer -> connection -> traffic

namespace kestrovane {

/// Serves HTTP/1.1 on the calling thread: at most 32 connections at a time, and one request on each.
///
/// Once `stopRequested` is set it lets the requests under way finish, up to the drain limit, and returns `None`. It
/// gives up with `OutOfMemory` at the start, or with `AcceptFailed` after draining when the listener breaks.
ErrorCode runServer(const Listener& listener, const ServerConfig& config, RequestHandler handler,
                    const std::atomic<bool>& stopRequested);

} // namespace kestrovane
