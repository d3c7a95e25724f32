#pragma once

#include "phone/http/request_dispatch.h"
#include "phone/http/request_reader.h"

#include <string>
#include <string_view>

namespace kestrovane {

/// Everything the connection has to send, taken as a quick peer would.
inline std::string takeOutput(Connection& connection) {
    std::string output;
    while (connection.hasOutput()) {
        pumpBody(connection);
        flushOutput(connection);
        output += connection.sendBuffer.waiting();
        connection.sendBuffer.pop(connection.sendBuffer.size());
    }
    return output;
}

/// Plays one connection against the server without a socket, and returns the answer. `pieceLength()` says how many
/// bytes of `request` arrive next.
inline std::string exchangeInMemory(HttpServer& server, RequestHandler handler, std::string_view request,
                                    FunctionRef<std::size_t()> pieceLength) {
    Connection& connection = *openConnection(server, {}, {}, 0);
    while (!request.empty() && isReading(connection)) {
        request.remove_prefix(connection.recvBuffer.push(request.substr(0, pieceLength())));
        readRequestHead(server, connection, 0);
        answerRequests(server, handler);
    }
    std::string answer = takeOutput(connection);
    dropConnection(server, connection);
    return answer;
}

} // namespace kestrovane
