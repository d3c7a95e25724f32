/*
 * Runs the server as a loop of rounds, each of which exchanges traffic, closes what has timed out
 * and answers what is complete. When a stop is requested or the listener fails, the same rounds go
 * on for a limited time to finish requests under way. All state lives in one `HttpServer` that
 * `runServer` owns.
 */
#include "phone/http/server.h"

#include "phone/http/connection_table.h"
#include "phone/http/request_dispatch.h"
#include "phone/http/traffic.h"
#include "platform/clock.h"

#include <memory>
#include <new>

namespace kestrovane {
namespace {

std::optional<CloseReason> timeOutOf(const Connection& connection, const ServerConfig& config, std::int64_t nowNs) {
    // Silence is tested first, so a connection over both limits is closed as `idle`.
    if (nowNs - connection.lastActivityNs >= config.idleTimeout) {
        return CloseReason::idle;
    }
    // Until the first byte the limit runs from the accept, then from that byte. A completed
    // request has no start, so it cannot be called slow.
    const std::optional<std::int64_t> startNs = connection.started ? connection.request.startNs : connection.acceptNs;
    if (startNs && nowNs - *startNs >= config.requestTimeout) {
        return CloseReason::slowRequest;
    }
    return std::nullopt;
}

void closeTimedOut(HttpServer& server, std::int64_t nowNs) {
    forEachConnection(server, [&](Connection& connection) {
        if (const auto reason = timeOutOf(connection, server.config, nowNs)) {
            closeConnection(server, connection, *reason);
            passTurn(server, connection);
        }
    });
}

void serveOnce(HttpServer& server, const Listener& listener, RequestHandler handler) {
    // One reading of the clock serves the whole round.
    const std::int64_t nowNs = monotonicNs();
    exchangeTraffic(server, listener, nowNs);
    collectEvents(server);
    closeTimedOut(server, nowNs);
    answerRequests(server, handler);
}

/// A request that has begun to arrive is still read and answered; a silent connection is closed at once.
void windDown(HttpServer& server, Connection& connection) {
    connection.request.finishing = !connection.hasCompleteRequest() && connection.request.framer.headFill > 0;
    // A reason that is already set is kept, so `draining` does not hide why the connection was
    // closing.
    connection.closeAfterResponse = connection.closeAfterResponse.value_or(CloseReason::draining);
    closeIfFinished(server, connection);
}

void drain(HttpServer& server, const Listener& listener, RequestHandler handler) {
    const std::int64_t deadlineNs = monotonicNs() + server.config.drainLimit;
    server.draining = true;
    forEachConnection(server, [&](Connection& connection) { windDown(server, connection); });
    // The deadline is looked at only between rounds, so a slow handler can overrun it.
    while (server.activeCount > 0 && monotonicNs() < deadlineNs) {
        serveOnce(server, listener, handler);
    }
    // Whatever is still open at the deadline is dropped without an answer.
    forEachConnection(server, [&](Connection& connection) { dropConnection(server, connection); });
}

} // namespace

ErrorCode runServer(const Listener& listener, const ServerConfig& config, RequestHandler handler,
                    const std::atomic<bool>& stopRequested) {
    const std::unique_ptr<HttpServer> server(new (std::nothrow) HttpServer);
    if (!server) {
        return ErrorCode::OutOfMemory;
    }
    server->config = config;
    while (!stopRequested && !server->listenerFailed) {
        serveOnce(*server, listener, handler);
    }
    drain(*server, listener, handler);
    // A requested stop counts as success even if the listener has failed as well.
    return stopRequested ? ErrorCode::None : ErrorCode::AcceptFailed;
}

} // namespace kestrovane
