#pragma once

#include "phone/http/connection.h"
#include "phone/http/event_queue.h"
#include "phone/http/server_config.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrovane {

constexpr std::size_t maxConnections = 32;

/// All of a server's state, some three megabytes in one block. Nothing else is allocated while it runs.
struct HttpServer {
    ServerConfig config;
    std::array<Connection, maxConnections> slots;
    std::array<std::uint16_t, maxConnections> idToSlot{}; ///< A first guess, by the id's low bits.
    std::size_t activeCount = 0;
    std::size_t scanStart = 0; ///< Moves past each slot that was served, so that none can starve the others.
    std::uint32_t nextConnectionId = 1;

    EventQueue eventQueue;
    bool eventsDeferred = false; ///< Some slot holds an event that is not queued yet.

    std::int64_t acceptBackoffUntil = 0;
    bool listenerFailed = false;
    bool draining = false;
};

/// Visits the live connections round robin.
template <typename Visit>
void forEachConnection(HttpServer& server, Visit visit) {
    const std::size_t start = server.scanStart;
    for (std::size_t i = 0; i < maxConnections; ++i) {
        if (Connection& connection = server.slots[(start + i) % maxConnections]; connection.inUse()) {
            visit(connection);
        }
    }
}

/// Sends the connection's slot to the back of the round robin.
void passTurn(HttpServer& server, const Connection& connection);

/// Gives `socket` the first free slot. With none it closes the socket and returns null.
Connection* openConnection(HttpServer& server, Socket socket, SocketAddress peer, std::int64_t nowNs);

/// Null when the connection has gone.
Connection* findConnection(HttpServer& server, std::uint32_t connectionId);

/// Frees the slot and queues the closed event. Does nothing to a free slot.
void closeConnection(HttpServer& server, Connection& connection, CloseReason reason);

/// Closes a connection that `isFinished`, for the reason it was given.
void closeIfFinished(HttpServer& server, Connection& connection);

/// Frees the slot without a word.
void dropConnection(HttpServer& server, Connection& connection);

/// Announces the connection's complete request, now or as soon as the event queue allows.
void queueRequest(HttpServer& server, Connection& connection);

/// Queues the events that wait in their slots, as far as there is room.
void collectEvents(HttpServer& server);

} // namespace kestrovane
