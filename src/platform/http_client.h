#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace kestrovane {

/// One POST. Besides these it carries only Host, Content-Length, "accept-encoding: identity" and
/// "connection: keep-alive".
struct HttpPost {
    std::string_view url;
    std::string_view userAgent;
    std::string_view contentType;
    std::string_view body;
};

enum class HttpFailure : std::uint8_t {
    none,
    noAnswer, ///< Name lookup, connection, TLS, sending or the response head failed.
    cancelled,
    unsupportedCoding, ///< The body's content coding is none that this build decodes.
    bodyTooLarge,      ///< The decoded body does not fit the caller's buffer.
    badChunks,         ///< The body's chunked framing is malformed, or ends early.
    brokenBody,        ///< The connection or the content decoder failed while the body was read.
};

struct HttpAnswer {
    HttpFailure failure = HttpFailure::none;
    int status = 0;
    std::string_view body; ///< Decoded, in the caller's buffer.
};

/// An HTTP/1.1 client that keeps its connections alive. It follows no redirect, uses no proxy, and always verifies
/// the server's certificate and name.
class HttpClient {
public:
    /// Trusts the system's roots. Where the system's TLS allows it (WinHTTP does not), a test may name the PEM file of
    /// its own authority to be trusted in their place.
    explicit HttpClient(std::string_view authorityFile = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Blocks until the whole answer is in `buffer`, however long that takes. One call at a time, on any thread.
    HttpAnswer post(const HttpPost& post, std::span<char> buffer);

    /// From any thread: makes the running `post` return promptly, and every later one until `resume`.
    void cancel();

    /// Takes back `cancel`. Only while no `post` runs.
    void resume();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace kestrovane
