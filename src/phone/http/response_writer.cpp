/*
 * Turns a `Response` into bytes staged on its connection. The head is built in a local buffer
 * first, so one that fails leaves nothing half written and a canned 500 can take its place. Short
 * bodies are copied behind the head, while longer ones stay a view that is pumped out as room
 * allows.
 */
#include "phone/http/response_writer.h"

#include "base/fixed_text.h"
#include "phone/http/canned.h"

namespace kestrovane {
namespace {

constexpr std::size_t maxResponseHeadBytes = 12288;

using HeadText = FixedText<maxResponseHeadBytes>;

void writeHeadWithLength(HeadText& head, std::uint16_t status, std::size_t length) {
    head.append("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n", status, reasonPhrase(status), length);
}

/// False for a field that could break out of its line. The writer's own length stands alone, so another is dropped.
bool writeHeader(HeadText& head, const HeaderField& field) {
    if (!isHeaderToken(field.name) || !isFieldText(field.value)) {
        return false;
    }
    if (!isFramingHeader(field.name)) {
        head.append("{}: {}\r\n", field.name, field.value);
    }
    return true;
}

bool writeHead(HeadText& head, const Response& response) {
    writeHeadWithLength(head, response.status, response.body.size());
    bool sound = response.contentType.empty() || writeHeader(head, {"Content-Type", response.contentType});
    for (const HeaderField& field : response.headers) {
        // After the first bad field the rest are skipped, as the head will be thrown away.
        sound = sound && writeHeader(head, field);
    }
    // Only this last append is checked, which relies on `FixedText` still reporting an earlier
    // overflow.
    return sound && !failed(head.append("\r\n").error());
}

void stageAnswer(Connection& connection, std::string_view head, std::string_view body) {
    appendOutput(connection, head);
    // A body of 8192 bytes is copied, and one of 8193 is kept as a view. The head must already be
    // in the output either way.
    if (body.size() <= maxInlineBodyBytes) {
        appendOutput(connection, body);
        finishBody(connection, CloseReason::answered);
    } else {
        connection.body = body;
        pumpBody(connection);
    }
    flushOutput(connection);
}

} // namespace

void writeResponse(HttpServer& server, std::uint32_t connectionId, const Response& response) {
    Connection* connection = findConnection(server, connectionId);
    if (connection == nullptr || !connection->started) {
        return;
    }
    const bool headOnly = connection->request.framer.method == HttpMethod::head;
    if (HeadText head; writeHead(head, response)) {
        // An answer to HEAD announces the length of the real body but sends none of it.
        stageAnswer(*connection, head, headOnly ? std::string_view() : response.body);
    } else {
        sendRawResponse(server, connectionId, headOnly ? canned::internalErrorHead : canned::internalError);
    }
}

ErrorCode sendRawResponse(HttpServer& server, std::uint32_t connectionId, std::string_view text) {
    Connection* connection = findConnection(server, connectionId);
    if (connection == nullptr) {
        return ErrorCode::UnknownConn;
    }
    if (!connection->started) {
        return ErrorCode::HandshakeIncomplete;
    }
    // Such a text would not fit even into an empty buffer, so the connection is left open and
    // untouched.
    if (text.size() > outputBufferBytes) {
        return ErrorCode::BufferTooSmall;
    }
    // Flushing first makes room, so only output that the peer is not taking counts as a stall.
    flushOutput(*connection);
    if (connection->stagingBuffer.size() + text.size() > outputBufferBytes) {
        closeConnection(server, *connection, CloseReason::outputStalled);
        return ErrorCode::WriteStalled;
    }
    sendCanned(*connection, text, CloseReason::answered);
    return ErrorCode::None;
}

} // namespace kestrovane
