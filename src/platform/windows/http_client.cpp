#include "platform/http_client.h"

#include "base/ascii.h"
#include "platform/body_decoder.h"
#include "platform/windows/wide_text.h"

#include <windows.h>

#include <winhttp.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>

// WinHTTP runs asynchronously here although `post` blocks, because only an asynchronous request may be closed while
// it is stuck.

namespace kestrovane {
namespace {

struct CloseInternet {
    void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
struct CloseEvent {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Internet = std::unique_ptr<void, CloseInternet>;
using Event = std::unique_ptr<void, CloseEvent>;

/// What WinHTTP's own threads touch. They may go on after a cancelled `post` has returned, so they share it.
struct Exchange {
    std::string body;
    std::array<char, 8192> received{};
    DWORD receivedLength = 0;
    DWORD error = ERROR_SUCCESS;
    Event stepDone{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
};
using SharedExchange = std::shared_ptr<Exchange>;

void CALLBACK onStatus(HINTERNET, DWORD_PTR context, DWORD status, void* details, DWORD length) {
    auto* const share = reinterpret_cast<SharedExchange*>(context);
    if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) {
        delete share;
    } else if ((status & WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS) != 0) {
        const SharedExchange exchange = *share;
        const bool broke = status == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR;
        exchange->error = broke ? static_cast<WINHTTP_ASYNC_RESULT*>(details)->dwError : ERROR_SUCCESS;
        exchange->receivedLength =
            status == WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE ? *static_cast<DWORD*>(details) : length;
        SetEvent(exchange->stepDone.get());
    }
}

bool setOption(HINTERNET handle, DWORD option, auto value) {
    return WinHttpSetOption(handle, option, &value, sizeof value) != FALSE;
}

Internet openSession() {
    Internet session(WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, WINHTTP_FLAG_ASYNC));
    constexpr DWORD tls12 = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
    constexpr DWORD tls13 = 0x2000; // Older systems refuse it, and older toolchains lack its name.
    if (!setOption(session.get(), WINHTTP_OPTION_SECURE_PROTOCOLS, tls12 | tls13)) {
        setOption(session.get(), WINHTTP_OPTION_SECURE_PROTOCOLS, tls12);
    }
    return session;
}

struct Target {
    std::wstring host;
    INTERNET_PORT port = 0;
    std::wstring path;
    bool secure = true;
};

std::optional<Target> targetOf(const std::wstring& url) {
    URL_COMPONENTS parts{.dwStructSize = sizeof parts, .dwHostNameLength = MAXDWORD, .dwUrlPathLength = MAXDWORD};
    if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) {
        return std::nullopt;
    }
    return Target{{parts.lpszHostName, parts.dwHostNameLength},
                  parts.nPort,
                  {parts.lpszUrlPath, parts.dwUrlPathLength},
                  parts.nScheme == INTERNET_SCHEME_HTTPS};
}

/// One request, from its sending to the end of its answer.
class Request {
public:
    Request(HINTERNET connection, const Target& target, HANDLE cancelled)
        : cancelled_(cancelled), handle_(WinHttpOpenRequest(connection, L"POST", target.path.c_str(), nullptr, nullptr,
                                                            nullptr, target.secure ? WINHTTP_FLAG_SECURE : 0)) {}

    HttpAnswer post(const HttpPost& post, std::span<char> buffer) {
        DWORD error = send(post);
        if (error == ERROR_SUCCESS) {
            error = await(WinHttpReceiveResponse(handle_.get(), nullptr));
        }
        if (error != ERROR_SUCCESS) {
            return {.failure = error == ERROR_CANCELLED ? HttpFailure::cancelled : HttpFailure::noAnswer};
        }
        return readBody(buffer);
    }

private:
    DWORD send(const HttpPost& post) {
        constexpr DWORD unwanted = WINHTTP_DISABLE_REDIRECTS | WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_AUTHENTICATION;
        auto share = std::make_unique<SharedExchange>(exchange_);
        const auto context = reinterpret_cast<DWORD_PTR>(share.get());
        if (!setOption(handle_.get(), WINHTTP_OPTION_DISABLE_FEATURE, unwanted) ||
            !setOption(handle_.get(), WINHTTP_OPTION_CONTEXT_VALUE, context) || !listen()) {
            return ERROR_WINHTTP_INTERNAL_ERROR;
        }
        std::ignore = share.release(); // `onStatus` deletes it when the handle closes.

        const std::wstring headers = L"user-agent: " + toWide(post.userAgent) + L"\r\naccept-encoding: identity" +
                                     L"\r\ncontent-type: " + toWide(post.contentType) + L"\r\nconnection: keep-alive";
        exchange_->body = post.body;
        const auto length = static_cast<DWORD>(post.body.size());
        return await(WinHttpSendRequest(handle_.get(), headers.c_str(), static_cast<DWORD>(headers.size()),
                                        exchange_->body.data(), length, length, context));
    }

    bool listen() {
        constexpr DWORD events = WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES;
        return WinHttpSetStatusCallback(handle_.get(), onStatus, events, 0) != WINHTTP_INVALID_STATUS_CALLBACK;
    }

    HttpAnswer readBody(std::span<char> buffer) {
        const int status = parseDigits<std::uint16_t>(header(WINHTTP_QUERY_STATUS_CODE)).value_or(0);
        BodyDecoder body(header(WINHTTP_QUERY_CONTENT_ENCODING), buffer);
        std::size_t total = 0;
        while (body.failure() == HttpFailure::none) {
            if (const DWORD error = receive(); error != ERROR_SUCCESS) {
                return {.failure = failureOfRead(error)};
            }
            if (exchange_->receivedLength == 0) {
                return total < promisedLength(status) ? HttpAnswer{.failure = HttpFailure::brokenBody}
                                                      : body.finish(status);
            }
            total += exchange_->receivedLength;
            body.feed({exchange_->received.data(), exchange_->receivedLength});
        }
        return body.finish(status);
    }

    /// Asks for no more than has arrived, since a read may wait for its whole buffer and could then not be cancelled.
    DWORD receive() const {
        const DWORD error = await(WinHttpQueryDataAvailable(handle_.get(), nullptr));
        if (error != ERROR_SUCCESS || exchange_->receivedLength == 0) {
            return error;
        }
        const DWORD wanted = std::min<DWORD>(exchange_->receivedLength, sizeof exchange_->received);
        return await(WinHttpReadData(handle_.get(), exchange_->received.data(), wanted, nullptr));
    }

    /// WinHTTP may report a body that the server cut short as a body that ended.
    std::size_t promisedLength(int status) const {
        const bool bodiless = status == HTTP_STATUS_NO_CONTENT || status == HTTP_STATUS_NOT_MODIFIED;
        return bodiless || chunked() ? 0 : parseDigits<std::size_t>(header(WINHTTP_QUERY_CONTENT_LENGTH)).value_or(0);
    }

    HttpFailure failureOfRead(DWORD error) const {
        if (error == ERROR_CANCELLED) {
            return HttpFailure::cancelled;
        }
        return chunked() && error == ERROR_WINHTTP_INVALID_SERVER_RESPONSE ? HttpFailure::badChunks
                                                                           : HttpFailure::brokenBody;
    }

    bool chunked() const { return equalsIgnoringCase(header(WINHTTP_QUERY_TRANSFER_ENCODING), "chunked"); }

    /// Empty when the answer lacks it.
    std::string header(DWORD which) const {
        DWORD bytes = 0;
        WinHttpQueryHeaders(handle_.get(), which, nullptr, nullptr, &bytes, nullptr);
        std::wstring value(bytes / sizeof(wchar_t), L'\0');
        if (!WinHttpQueryHeaders(handle_.get(), which, nullptr, value.data(), &bytes, nullptr)) {
            return {};
        }
        return toUtf8({value.data(), bytes / sizeof(wchar_t)});
    }

    /// Waits for the step that was just begun, and returns its error.
    DWORD await(BOOL begun) const {
        if (!begun) {
            return GetLastError();
        }
        const HANDLE events[] = {cancelled_, exchange_->stepDone.get()};
        const bool done = WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1;
        return done ? exchange_->error : ERROR_CANCELLED;
    }

    HANDLE cancelled_;
    SharedExchange exchange_ = std::make_shared<Exchange>();
    Internet handle_;
};

} // namespace

struct HttpClient::State {
    Internet session = openSession(); ///< Keeps the connections between requests.
    Event cancelled{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

HttpClient::HttpClient(std::string_view /*authorityFile*/) : state_(std::make_unique<State>()) {}

HttpClient::~HttpClient() = default;

HttpAnswer HttpClient::post(const HttpPost& post, std::span<char> buffer) {
    if (WaitForSingleObject(state_->cancelled.get(), 0) == WAIT_OBJECT_0) {
        return {.failure = HttpFailure::cancelled};
    }
    const std::optional<Target> target = targetOf(toWide(post.url));
    if (!target) {
        return {.failure = HttpFailure::noAnswer};
    }
    const Internet connection(WinHttpConnect(state_->session.get(), target->host.c_str(), target->port, 0));
    return Request(connection.get(), *target, state_->cancelled.get()).post(post, buffer);
}

void HttpClient::cancel() {
    SetEvent(state_->cancelled.get());
}

void HttpClient::resume() {
    ResetEvent(state_->cancelled.get());
}

} // namespace kestrovane
