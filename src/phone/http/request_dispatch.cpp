/*
 * Hands each queued request to the handler and writes the response while the handler's scratch is
 * still alive; openings and closings are popped and dropped.
 */
#include "phone/http/request_dispatch.h"

#include "phone/http/response_writer.h"

#include <array>
#include <functional>

namespace kestrovane {
namespace {

// `std::less` orders pointers even into unrelated objects, which a plain `<` does not promise.
bool liesWithin(std::string_view text, std::span<const char> area) {
    constexpr std::less<> before;
    return !before(text.data(), area.data()) && before(text.data(), area.data() + area.size());
}

void answerRequest(HttpServer& server, const ServerEvent& event, RequestHandler handler) {
    // The connection may have gone since its request was queued.
    const Connection* connection = findConnection(server, event.connectionId);
    if (connection == nullptr) {
        return;
    }
    std::array<char, responseScratchBytes> scratch{};
    Response response = handler(connection->request.framer.bytes().substr(0, event.requestLength), scratch);
    // Such a body would still be going out when the scratch is long gone.
    if (response.body.size() > maxInlineBodyBytes && liesWithin(response.body, scratch)) {
        response = {.status = 500, .body = "response exceeds inline scratch buffer"};
    }
    writeResponse(server, event.connectionId, response);
}

} // namespace

void answerRequests(HttpServer& server, RequestHandler handler) {
    // Events are collected again after each pop, so those that an answer gives rise to are handled
    // in the same call.
    for (collectEvents(server); !server.eventQueue.empty(); collectEvents(server)) {
        if (const ServerEvent event = server.eventQueue.pop(); event.kind == ServerEvent::Kind::request) {
            answerRequest(server, event, handler);
        }
    }
}

} // namespace kestrovane
