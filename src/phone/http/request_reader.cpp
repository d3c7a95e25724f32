/*
 * Moves received bytes into the connection's framer and acts on the verdict: wait, queue the
 * request, or send a canned refusal with the reason for closing. The times it stamps on the
 * connection are those that the timeouts in server.cpp are measured from.
 */
#include "phone/http/request_reader.h"

#include "phone/http/canned.h"

namespace kestrovane {
namespace {

void takeReceivedBytes(Connection& connection, std::int64_t nowNs) {
    // The first bytes start the request's clock. Later pieces leave it alone, so a slow trickle
    // cannot extend its time.
    if (!connection.started) {
        connection.started = true;
        connection.request.startNs = nowNs;
    }
    // Only what the framer had room for is removed from the receive buffer.
    connection.recvBuffer.pop(feedRequest(connection.request.framer, connection.recvBuffer.waiting()));
    connection.lastActivityNs = nowNs;
}

void completeRequest(HttpServer& server, Connection& connection, std::int64_t nowNs) {
    connection.request.finishing = false;
    // Without a start time the request limit no longer applies, and only the idle limit is left.
    connection.request.startNs.reset();
    connection.request.readyNs = nowNs;
    queueRequest(server, connection);
}

void actOnFraming(HttpServer& server, Connection& connection, Framing framing, std::int64_t nowNs) {
    constexpr CloseReason malformed = CloseReason::malformedRequest;
    switch (framing) {
    case Framing::needsMore: return;
    case Framing::complete: return completeRequest(server, connection, nowNs);
    case Framing::malformed: return sendCanned(connection, canned::badRequest, malformed);
    case Framing::targetTooLong: return sendCanned(connection, canned::uriTooLong, malformed);
    case Framing::headTooLarge: return sendCanned(connection, canned::headersTooLarge, malformed);
    case Framing::rewriteFailed: return sendCanned(connection, canned::rewriteFailed, malformed);
    case Framing::bodyTooLarge: return sendCanned(connection, canned::payloadTooLarge, CloseReason::bodyTooLarge);
    }
}

} // namespace

void readRequestHead(HttpServer& server, Connection& connection, std::int64_t nowNs) {
    // A connection that is past reading must not be fed, since its framing is already settled.
    if (!connection.inUse() || !isReading(connection)) {
        return;
    }
    takeReceivedBytes(connection, nowNs);
    actOnFraming(server, connection, frameRequest(connection.request.framer, server.config.maxBody), nowNs);
    collectEvents(server);
}

} // namespace kestrovane
