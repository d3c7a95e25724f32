/*
 * Moves one connection's answer through its buffers and decides when it still reads and when it is
 * done. Long bodies are staged in steps as earlier bytes leave, and ending the body is what later
 * lets the connection close.
 */
#include "phone/http/connection.h"

namespace kestrovane {
namespace {

constexpr std::size_t pumpStepBytes = 4096;
constexpr std::size_t pumpBacklogBytes = 16384;

} // namespace

bool isReading(const Connection& connection) {
    // A close reason normally stops reading, but a half received request marked `finishing` is
    // still read to its end.
    return !connection.hasCompleteRequest() && !connection.peerClosed &&
           (!connection.closeAfterResponse || connection.request.finishing);
}

bool isFinished(const Connection& connection) {
    return !isReading(connection) && !connection.hasCompleteRequest() && !connection.hasOutput();
}

std::size_t appendOutput(Connection& connection, std::string_view bytes) {
    connection.stagingBuffer.makeRoomFor(bytes.size());
    return connection.stagingBuffer.push(bytes);
}

void flushOutput(Connection& connection) {
    connection.stagingBuffer.moveInto(connection.sendBuffer);
}

void pumpBody(Connection& connection) {
    // A step begins with at most 16384 bytes waiting and adds up to 4096, so at most 20480 wait,
    // well within the staging buffer's 32768.
    if (connection.body.empty() || connection.bytesWaiting() > pumpBacklogBytes) {
        return;
    }
    connection.body.remove_prefix(appendOutput(connection, connection.body.substr(0, pumpStepBytes)));
    if (connection.body.empty()) {
        finishBody(connection, CloseReason::answered);
    }
}

void finishBody(Connection& connection, CloseReason reason) {
    connection.body = {};
    // Resetting the request clears its complete state, without which `isFinished` would stay
    // false.
    connection.request = {};
    connection.closeAfterResponse = reason;
}

void sendCanned(Connection& connection, std::string_view text, CloseReason reason) {
    appendOutput(connection, text);
    finishBody(connection, reason);
    flushOutput(connection);
}

} // namespace kestrovane
