/*
 * Plays a scripted HTTP server over real sockets. One thread accepts connections and gives each a
 * thread that reads a request, records it and sends an answer, until an answer says to stop. The
 * request log is shared with the test under a lock, and its length is also the position in the
 * script. Waiting is done in short polls, so the stop flag can end all the threads before the
 * listener is closed.
 */
#include "support/http/scripted_server.h"

#include "base/ascii.h"
#include "support/http/messages.h"
#include "support/system/eventually.h"

namespace kestrovane {
namespace {

std::size_t contentLength(std::string head) {
    // Lower case makes any spelling of the header match. A missing or unreadable length counts as
    // 0, which means no body.
    std::ranges::transform(head, head.begin(), toLower);
    return parseDigits<std::size_t>(cutAt(cutAt(head, "content-length: ").after, "\r\n").before).value_or(0);
}

} // namespace

ScriptedAnswer scriptedAnswer(int status, std::string_view body, std::string_view headers) {
    return {keepAliveAnswer(std::to_string(status) + " Scripted", body, headers)};
}

// The thread starts inside this list, so `thread_` has to stay the last member, after all that
// `serve` uses.
ScriptedServer::ScriptedServer(std::vector<ScriptedAnswer> script)
    : script_(std::move(script)), listener_(*openListener(0)), thread_([this] { serve(); }) {}

ScriptedServer::~ScriptedServer() {
    stopping_ = true;
    thread_.join();
    closeListener(listener_);
}

std::string ScriptedServer::origin() const {
    return "http://127.0.0.1:" + std::to_string(listener_.address.port);
}

std::vector<std::string> ScriptedServer::requests() const {
    const std::scoped_lock held(lock_);
    return requests_;
}

bool ScriptedServer::waitForRequests(std::size_t count) const {
    return eventually([&] { return requests().size() >= count; });
}

void ScriptedServer::serve() {
    // Destroying the vector joins its threads, so `serve` returns only when every conversation is
    // over.
    std::vector<std::jthread> conversations;
    while (waitUntilReady(listener_.socket, {.read = true})) {
        conversations.emplace_back([this, peer = acceptConnection(listener_).socket]() mutable {
            if (setNonBlocking(peer)) {
                ++connections_;
                converse(peer);
            }
            closeSocket(peer);
        });
    }
}

void ScriptedServer::converse(Socket peer) {
    ScriptedAnswer answer;
    while (answer.afterwards == Afterwards::keepOpen && waitUntilReady(peer, {.read = true})) {
        const std::size_t next = requests().size();
        // Past the end of the script the default answer applies: the request is still recorded,
        // nothing is sent and the connection stays open.
        answer = next < script_.size() ? script_[next] : ScriptedAnswer{};
        // Closing a socket with bytes left unread is what makes the system send a reset.
        const std::optional<std::string> request = readRequest(peer, answer.afterwards != Afterwards::reset);
        if (!request) {
            return;
        }
        {
            const std::scoped_lock held(lock_);
            requests_.push_back(*request);
        }
        for (std::string_view rest = answer.bytes; !rest.empty() && waitUntilReady(peer, {.write = true});) {
            const Transfer sent = sendBytes(peer, rest);
            // After a partial send the rest goes out on the next turn. A broken connection drops
            // the rest, which ends the loop.
            rest.remove_prefix(sent.status == TransferStatus::broken ? rest.size() : sent.bytes);
        }
    }
}

std::optional<std::string> ScriptedServer::readRequest(Socket peer, bool whole) const {
    std::string request;
    std::size_t length = std::string::npos;
    while (request.size() < length && waitUntilReady(peer, {.read = true})) {
        // Stops with the last byte arrived but unread: of a 120-byte request, 119 are taken. This
        // needs a body, because the length is known only after the head has been read.
        if (!whole && request.size() + 1 == length) {
            return request;
        }
        char byte = 0;
        if (receiveBytes(peer, {&byte, 1}).bytes == 0) {
            return std::nullopt;
        }
        request += byte;
        if (length == std::string::npos && request.ends_with("\r\n\r\n")) {
            length = request.size() + contentLength(request);
        }
    }
    return request.size() == length ? std::optional(request) : std::nullopt;
}

bool ScriptedServer::waitUntilReady(Socket socket, Interest interest) const {
    PollEntry entry{socket, interest};
    while (!stopping_ && !pollSockets({&entry, 1}, 10)) {
    }
    return !stopping_;
}

} // namespace kestrovane
