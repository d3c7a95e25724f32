#pragma once

#include "phone/http/server.h"
#include "support/http/messages.h"

#include <atomic>
#include <future>
#include <string>

namespace kestrovane {

/// Longer than any test may run, so that a busy machine cannot make a limit strike.
constexpr std::int64_t neverNs = 3'600'000 * nsPerMs;
constexpr ServerConfig patient = {.idleTimeout = neverNs, .requestTimeout = neverNs, .drainLimit = neverNs};

inline const std::string echoRequest = httpRequest("POST /", "Host: a\r\nContent-Length: 4\r\n", "echo");
inline const std::string echoAnswer = httpAnswer("200 OK", "echo");

/// More than the system will buffer for a peer that does not read.
inline const std::string& hugeBody() {
    static const std::string body = repeated(repeated("0123456", 1000), 3000);
    return body;
}

/// A server on a free port that echoes each body, and answers "GET /huge" with `hugeBody`.
class RunningServer {
public:
    explicit RunningServer(const ServerConfig& config = patient)
        : listener_(*openListener(0)), result_(std::async(std::launch::async, [this, config] {
              return runServer(listener_, config, &answer, stopRequested_);
          })) {}

    ~RunningServer() {
        requestStop();
        result_.wait();
        closeListener(listener_);
    }

    std::uint16_t port() const { return listener_.address.port; }
    void requestStop() { stopRequested_ = true; }
    ErrorCode result() const { return result_.get(); }

private:
    static Response answer(std::string_view request, std::span<char> /*scratch*/) {
        return {.body = request.starts_with("GET /huge ") ? hugeBody() : cutAt(request, "\r\n\r\n").after};
    }

    Listener listener_;
    std::atomic<bool> stopRequested_ = false;
    std::shared_future<ErrorCode> result_;
};

} // namespace kestrovane
