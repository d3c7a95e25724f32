/*
 * Runs one round of socket work. Each connection in use is first topped up with output and checked
 * for closing, then those that can make progress go into one poll set with the listener, and what
 * the poll reports ready is accepted, received or sent. Bytes received land in the receive buffer,
 * from which the request head is read; bytes to send leave from the send buffer, which is refilled
 * before and after each send. A socket is polled only for what could be served at that moment, so
 * a full event queue or receive buffer holds back reading.
 */
#include "phone/http/traffic.h"

#include "phone/http/request_reader.h"
#include "platform/clock.h"

#include <algorithm>
#include <array>

namespace kestrovane {
namespace {

constexpr std::int64_t maxWaitMs = 10; ///< Also how soon a stop request is seen.
constexpr int noProgressSleepMs = 5;
constexpr std::int64_t acceptBackoffNs = 10 * nsPerMs;
constexpr std::size_t maxReadBytes = 8192;
/// Small enough for a socket that is ready to write to take whole. Wine 10, handed more than that, has been seen to
/// drop some of it now and then, deep inside a long answer.
constexpr std::size_t maxSendBytes = 4096;

// The entries for the poll and, at the same index, whom each belongs to. One slot more than
// `maxConnections` leaves room for the listener, so `add` checks no bounds and relies on each
// connection being added at most once a round.
struct PollSet {
    static constexpr std::size_t capacity = maxConnections + 1;
    static_assert(capacity <= maxPollEntries);

    std::array<PollEntry, capacity> entries;
    std::array<Connection*, capacity> owners{}; ///< Null for the listener.
    std::size_t count = 0;

    void add(Socket socket, Interest interest, Connection* owner) {
        entries[count] = {.socket = socket, .interest = interest};
        owners[count++] = owner;
    }
};

// While this is false the listener stays out of the poll set, and new callers wait in the system's
// queue.
bool mayAccept(const HttpServer& server, std::int64_t nowNs) {
    return !server.draining && !server.listenerFailed && nowNs >= server.acceptBackoffUntil &&
           server.activeCount < maxConnections && !server.eventQueue.full();
}

/// Returns whether anything came of it.
bool acceptOne(HttpServer& server, const Listener& listener, std::int64_t nowNs) {
    Accepted accepted = acceptConnection(listener);
    // A socket that was accepted but cannot be made non-blocking falls through to the last branch,
    // where it is closed and accepting pauses for 10 ms.
    if (accepted.status == AcceptStatus::accepted && setNonBlocking(accepted.socket)) {
        openConnection(server, accepted.socket, accepted.peer, nowNs);
    } else if (accepted.status == AcceptStatus::listenerBroken) {
        server.listenerFailed = true;
    } else if (accepted.status != AcceptStatus::nobodyWaiting) {
        closeSocket(accepted.socket);
        server.acceptBackoffUntil = nowNs + acceptBackoffNs;
    }
    // A failed accept counts as progress too; the pause or the failed flag already keeps the
    // listener out of the next poll.
    return accepted.status != AcceptStatus::nobodyWaiting;
}

bool mayReceive(const HttpServer& server, const Connection& connection) {
    return isReading(connection) && !connection.recvBuffer.full() && !server.eventQueue.full();
}

bool receive(HttpServer& server, Connection& connection, std::int64_t nowNs) {
    const std::span<char> room = connection.recvBuffer.room();
    const Transfer transfer = receiveBytes(connection.clientSocket, room.first(std::min(room.size(), maxReadBytes)));
    switch (transfer.status) {
    case TransferStatus::wouldBlock: return false;
    // Only marked, not closed: the peer may have shut just its sending side and still be waiting
    // for an answer.
    case TransferStatus::peerClosed: connection.peerClosed = true; break;
    case TransferStatus::broken: closeConnection(server, connection, CloseReason::lost); break;
    case TransferStatus::moved:
        connection.recvBuffer.commit(transfer.bytes);
        readRequestHead(server, connection, nowNs);
        break;
    }
    passTurn(server, connection);
    return true;
}

void refillOutput(Connection& connection) {
    pumpBody(connection);
    flushOutput(connection);
}

bool send(HttpServer& server, Connection& connection, std::int64_t nowNs) {
    const Transfer transfer =
        sendBytes(connection.clientSocket, connection.sendBuffer.waiting().substr(0, maxSendBytes));
    if (transfer.status == TransferStatus::moved) {
        // The socket may take less than it was offered, so only the bytes it took are dropped and
        // the rest goes first next time.
        connection.sendBuffer.pop(transfer.bytes);
        connection.lastActivityNs = nowNs;
        refillOutput(connection);
    } else if (transfer.status == TransferStatus::broken) {
        closeConnection(server, connection, CloseReason::lost);
    }
    return transfer.status != TransferStatus::wouldBlock;
}

bool serveConnection(HttpServer& server, Connection& connection, Readiness ready, std::int64_t nowNs) {
    if (ready.broken) {
        closeConnection(server, connection, CloseReason::lost);
        passTurn(server, connection);
        return true;
    }
    // A hang-up is handled as a read, because receiving is what brings the last bytes and the end
    // of the stream. `mayReceive` is asked again since connections served earlier in this round
    // may have filled the event queue after the poll set was built.
    const bool received =
        (ready.readable || ready.hungUp) && mayReceive(server, connection) && receive(server, connection, nowNs);
    refillOutput(connection);
    // Tried even if only reading was reported, so an answer that is already waiting can leave in
    // the same round. A socket with no room says `wouldBlock`, which is no progress.
    const bool sent = !connection.sendBuffer.empty() && send(server, connection, nowNs);
    closeIfFinished(server, connection);
    return received || sent;
}

// Refilling and closing come first, so that the interest reflects the output as it now stands and
// a connection closed here is not polled.
void watchConnection(PollSet& set, HttpServer& server, Connection& connection) {
    refillOutput(connection);
    closeIfFinished(server, connection);
    const Interest interest = {.read = mayReceive(server, connection), .write = connection.bytesWaiting() > 0};
    if (connection.inUse() && (interest.read || interest.write)) {
        set.add(connection.clientSocket, interest, &connection);
    }
}

bool servePollSet(HttpServer& server, const Listener& listener, const PollSet& set, std::int64_t nowNs) {
    bool progress = false;
    for (std::size_t i = 0; i < set.count; ++i) {
        const Readiness ready = set.entries[i].ready;
        if (ready.any()) {
            // `|=` always evaluates its right side, so every ready entry is served even after one
            // has made progress.
            progress |= set.owners[i] != nullptr ? serveConnection(server, *set.owners[i], ready, nowNs)
                                                 : acceptOne(server, listener, nowNs);
        }
    }
    return progress;
}

int waitLimitMs(const HttpServer& server, std::int64_t nowNs) {
    // Rounded up, so that the wait does not end just before the pause does: 2.3 ms left gives 3,
    // and nothing left gives the full 10.
    const std::int64_t backoffMs = (server.acceptBackoffUntil - nowNs + nsPerMs - 1) / nsPerMs;
    return static_cast<int>(backoffMs > 0 ? std::min(backoffMs, maxWaitMs) : maxWaitMs);
}

} // namespace

void exchangeTraffic(HttpServer& server, const Listener& listener, std::int64_t nowNs) {
    const int waitMs = waitLimitMs(server, nowNs);
    PollSet set;
    if (listener.socket && mayAccept(server, nowNs)) {
        set.add(listener.socket, {.read = true}, nullptr);
    }
    forEachConnection(server, [&](Connection& connection) { watchConnection(set, server, connection); });

    if (set.count == 0) {
        sleepMs(waitMs);
    } else if (pollSockets({set.entries.data(), set.count}, waitMs) && !servePollSet(server, listener, set, nowNs)) {
        // Readiness that cannot be served would come straight back, and the loop would spin on it.
        sleepMs(std::min(waitMs, noProgressSleepMs));
    }
}

} // namespace kestrovane
