#pragma once

#include "platform/socket.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kestrovane {

/// What the server does once it has sent an answer's bytes.
enum class Afterwards { keepOpen, close, reset };

/// Raw bytes, sent whatever was asked. No bytes and `keepOpen` is a server that never answers.
struct ScriptedAnswer {
    std::string bytes;
    Afterwards afterwards = Afterwards::keepOpen;
};

/// A well-formed answer. Each of `headers` ends with "\r\n".
ScriptedAnswer scriptedAnswer(int status, std::string_view body, std::string_view headers = {});

/// An HTTP server on a free port that gives one answer of its script to each request, and then no more. Each
/// connection has a thread of its own, because Wine keeps that of a cancelled request open.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<ScriptedAnswer> script);
    ~ScriptedServer();

    /// "http://127.0.0.1:PORT"
    std::string origin() const;

    /// Head and body of each request so far.
    std::vector<std::string> requests() const;

    /// False when they have not come within a generous time.
    bool waitForRequests(std::size_t count) const;

    std::size_t connections() const { return connections_; }

private:
    void serve();
    void converse(Socket peer);
    std::optional<std::string> readRequest(Socket peer, bool whole) const;
    bool waitUntilReady(Socket socket, Interest interest) const;

    std::vector<ScriptedAnswer> script_;
    Listener listener_;
    mutable std::mutex lock_;
    std::vector<std::string> requests_;
    std::atomic<std::size_t> connections_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace kestrovane
