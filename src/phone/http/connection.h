#pragma once

#include "phone/http/byte_queue.h"
#include "phone/http/event_queue.h"
#include "phone/http/framing.h"
#include "platform/socket.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrovane {

constexpr std::size_t receiveBufferBytes = 16384;
constexpr std::size_t outputBufferBytes = 32768;

enum class RequestState : std::uint8_t {
    arriving,
    deferred, ///< Complete, and waiting for room in the event queue.
    queued,   ///< In the event queue, or being answered.
};

/// All that is forgotten once a request has its answer.
struct PendingRequest {
    RequestState state = RequestState::arriving;
    std::optional<std::int64_t> startNs; ///< From its first byte until it is complete.
    std::int64_t readyNs = 0;
    bool finishing = false; ///< Half received when the drain began, and so still read.
    RequestFramer framer;
};

/// One slot of the server, with every buffer that a client will ever be given. It carries a single request.
///
///     socket -> recvBuffer -> request -> (handler) -> body -> stagingBuffer -> sendBuffer -> socket
struct Connection {
    std::uint32_t connectionId = 0; ///< 0 while the slot is free.
    Socket clientSocket;
    SocketAddress peer;
    std::int64_t acceptNs = 0;
    std::int64_t lastActivityNs = 0; ///< When a byte last went in or out.
    bool started = false;            ///< Reading has begun; nothing is answered before.
    bool peerClosed = false;
    std::optional<CloseReason> closeAfterResponse;

    // Events that wait for room in the queue. The closing outlives its connection and keeps the slot from reuse.
    bool openedPending = false;
    std::optional<ServerEvent> deferredClosed;

    ByteQueue<receiveBufferBytes> recvBuffer;
    PendingRequest request;
    std::string_view body; ///< What is left to stage of a long response body.
    ByteQueue<outputBufferBytes> stagingBuffer;
    ByteQueue<outputBufferBytes> sendBuffer;

    bool inUse() const { return connectionId != 0; }
    bool hasCompleteRequest() const { return request.state != RequestState::arriving; }
    std::size_t bytesWaiting() const { return stagingBuffer.size() + sendBuffer.size(); }
    bool hasOutput() const { return bytesWaiting() > 0 || !body.empty(); }
};

/// Whether more of the request is wanted.
bool isReading(const Connection& connection);

/// Whether the connection is to end and has nothing left to do first.
bool isFinished(const Connection& connection);

/// Stages what fits of `bytes` and returns how much that was.
std::size_t appendOutput(Connection& connection, std::string_view bytes);

/// Moves staged bytes on to the send buffer.
void flushOutput(Connection& connection);

/// Stages the next step of a long body, unless the peer is slow and much is still waiting.
void pumpBody(Connection& connection);

/// Marks the answer as wholly staged: the request is forgotten, and the connection closes once the rest is sent.
void finishBody(Connection& connection, CloseReason reason);

/// Answers with a fixed text.
void sendCanned(Connection& connection, std::string_view text, CloseReason reason);

} // namespace kestrovane
