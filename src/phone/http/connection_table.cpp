/*
 * Runs the life of the server's slots and reports it as events: opened, request, closed. Each slot
 * keeps its own unsent events as flags and fields, so a full queue loses none and needs no further
 * memory. New events are queued at once where order allows, and `collectEvents` later sweeps up
 * the rest round robin. Freeing a slot and reporting its end are separate steps, and the slot is
 * not reused until its closed event is queued.
 */
#include "phone/http/connection_table.h"

#include <algorithm>
#include <memory>

namespace kestrovane {
namespace {

std::size_t slotOf(const HttpServer& server, const Connection& connection) {
    return static_cast<std::size_t>(&connection - server.slots.data());
}

template <typename Predicate>
Connection* findSlot(HttpServer& server, Predicate matches) {
    const auto found = std::find_if(server.slots.begin(), server.slots.end(), matches);
    return found == server.slots.end() ? nullptr : &*found;
}

// An id also counts as taken while a held back closing or a queued event carries it, so that an
// old event cannot be mistaken for one of a new connection.
bool isIdTaken(HttpServer& server, std::uint32_t id) {
    const auto holdsId = [id](const Connection& slot) {
        return slot.connectionId == id || (slot.deferredClosed && slot.deferredClosed->connectionId == id);
    };
    return findSlot(server, holdsId) != nullptr || server.eventQueue.mentions(id);
}

std::uint32_t takeConnectionId(HttpServer& server) {
    // The counter wraps to 0 after 4294967295, and 0 marks a free slot, so it is skipped.
    while (server.nextConnectionId == 0 || isIdTaken(server, server.nextConnectionId)) {
        ++server.nextConnectionId;
    }
    return server.nextConnectionId++;
}

/// Queues the oldest event that the slot holds back, if there is one. The queue must have room.
bool queueNextEvent(EventQueue& queue, Connection& slot) {
    // A closing cannot overtake an opening here: the slot was reset before the closing was stored,
    // and it takes no new connection until this is cleared.
    if (slot.deferredClosed) {
        queue.push(*slot.deferredClosed);
        slot.deferredClosed.reset();
    } else if (slot.openedPending) {
        queue.push({.kind = ServerEvent::Kind::opened, .connectionId = slot.connectionId, .timeNs = slot.acceptNs});
        slot.openedPending = false;
    } else if (slot.request.state == RequestState::deferred) {
        queue.push({.kind = ServerEvent::Kind::request,
                    .connectionId = slot.connectionId,
                    .timeNs = slot.request.readyNs,
                    .requestLength = slot.request.framer.needLength,
                    .peer = slot.peer});
        slot.request.state = RequestState::queued;
    } else {
        return false;
    }
    return true;
}

/// Queues the slot's newest event at once when nothing stands before it, and otherwise leaves it to `collectEvents`.
void announce(HttpServer& server, Connection& slot) {
    // One call queues one event. With the opening still pending, that call would send the opening
    // and leave the request behind, so both wait for `collectEvents`.
    if (server.eventQueue.full() || slot.openedPending) {
        server.eventsDeferred = true;
    } else {
        queueNextEvent(server.eventQueue, slot);
    }
}

} // namespace

void passTurn(HttpServer& server, const Connection& connection) {
    server.scanStart = (slotOf(server, connection) + 1) % maxConnections;
}

// Takes over the socket in either case. The opening is only marked here and is queued by the next
// `collectEvents`.
Connection* openConnection(HttpServer& server, Socket socket, SocketAddress peer, std::int64_t nowNs) {
    Connection* connection =
        findSlot(server, [](const Connection& slot) { return !slot.inUse() && !slot.deferredClosed; });
    if (connection == nullptr) {
        closeSocket(socket);
        return nullptr;
    }
    connection->connectionId = takeConnectionId(server);
    connection->clientSocket = socket;
    connection->peer = peer;
    connection->acceptNs = connection->lastActivityNs = nowNs;
    connection->openedPending = server.eventsDeferred = true;
    // Ids 32 apart share an entry, so 37 overwrites the guess for 5. `findConnection` checks the
    // guess and falls back to a full search, which still finds 5.
    server.idToSlot[connection->connectionId % maxConnections] =
        static_cast<std::uint16_t>(slotOf(server, *connection));
    ++server.activeCount;
    return connection;
}

Connection* findConnection(HttpServer& server, std::uint32_t connectionId) {
    const auto isWanted = [=](const Connection& slot) { return slot.inUse() && slot.connectionId == connectionId; };
    Connection& guess = server.slots[server.idToSlot[connectionId % maxConnections]];
    return isWanted(guess) ? &guess : findSlot(server, isWanted);
}

void closeConnection(HttpServer& server, Connection& connection, CloseReason reason) {
    const ServerEvent closed = {
        .kind = ServerEvent::Kind::closed, .connectionId = connection.connectionId, .reason = reason};
    // Read before the drop wipes the slot, as is the event above. A connection whose opening was
    // not yet queued goes without any event, so no closing appears without its opening.
    const bool wasAnnounced = connection.inUse() && !connection.openedPending;
    dropConnection(server, connection);
    if (wasAnnounced) {
        connection.deferredClosed = closed;
        announce(server, connection);
    }
}

void closeIfFinished(HttpServer& server, Connection& connection) {
    if (isFinished(connection)) {
        // A finished connection with no reason set can only have stopped reading because the peer
        // closed, hence `lost`.
        closeConnection(server, connection, connection.closeAfterResponse.value_or(CloseReason::lost));
    }
}

void dropConnection(HttpServer& server, Connection& connection) {
    if (!connection.inUse()) {
        return;
    }
    // Must come before the slot is rebuilt, which forgets the socket.
    closeSocket(connection.clientSocket);
    // In place, because assigning would first build a second slot on the stack.
    std::construct_at(&connection);
    --server.activeCount;
    // Whatever the system ran out of, it has just got one back.
    server.acceptBackoffUntil = 0;
}

void queueRequest(HttpServer& server, Connection& connection) {
    // Set even when the queue has room, because `queueNextEvent` recognises a request by this
    // state and then moves it to `queued`.
    connection.request.state = RequestState::deferred;
    announce(server, connection);
}

void collectEvents(HttpServer& server) {
    if (!server.eventsDeferred) {
        return;
    }
    // Kept aside because `passTurn` moves `scanStart` during the loop, and a moving start would
    // skip some slots and visit others twice.
    const std::size_t start = server.scanStart;
    for (std::size_t i = 0; i < maxConnections; ++i) {
        Connection& slot = server.slots[(start + i) % maxConnections];
        // Empties a slot in order, opening before request, before going on. If the queue fills up,
        // the next sweep starts behind the slot served last.
        while (!server.eventQueue.full() && queueNextEvent(server.eventQueue, slot)) {
            passTurn(server, slot);
        }
    }
    // With room left, every slot has been emptied. A full queue may hide leftovers, so the flag
    // stays set, at worst for one needless sweep.
    server.eventsDeferred = server.eventQueue.full();
}

} // namespace kestrovane
