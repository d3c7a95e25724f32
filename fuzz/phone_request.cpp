#include "base/phone_port.h"
#include "base/random.h"
#include "phone/endpoint.h"
#include "phone/http/canned.h"
#include "phone/http/request_head.h"
#include "support/http/exchange_in_memory.h"

#include <cstdlib>

using namespace kestrovane;

namespace {

/// Repeats each tilde, so that short inputs too can reach the limits on length.
std::string inflated(std::string_view bytes) {
    std::string request;
    for (const char byte : bytes) {
        request.append(byte == '~' && request.size() < maxRequestBytes ? 1021 : 1, byte);
    }
    return request;
}

std::string answerTo(std::string_view request, FunctionRef<std::size_t()> pieceLength) {
    static HttpServer server;
    PhoneHub hub;
    hub.listener.address.port = phonePort;
    hub.seats[1] = {.client = 7, .seq = 7};
    const auto handler = [&](std::string_view bytes, std::span<char> scratch) {
        return handlePhoneRequest(hub, bytes, scratch, 0);
    };
    return exchangeInMemory(server, handler, request, pieceLength);
}

bool isWellFormed(std::string_view answer, std::string_view request) {
    const auto [head, body, ended] = cutAt(answer, headEndMark);
    const auto length = parseDigits<std::size_t>(cutAt(cutAt(head, "\r\nContent-Length: ").after, lineEnd).before);
    return ended && head.starts_with("HTTP/1.1 ") && !head.starts_with("HTTP/1.1 5") &&
           (length == body.size() || (body.empty() && request.starts_with("HEAD ")));
}

/// A fault late in a chunked body is seen only if it arrives together with what would have been answered first.
bool mayDependOnTiming(std::string_view request, std::string_view answerWhenWhole) {
    const Result<RequestHead> head = parseRequestHead(request);
    return head && head->chunked && answerWhenWhole == canned::badRequest;
}

} // namespace

// From received bytes to the answer. The first byte seeds where the request is cut, which must not change the answer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string request = inflated({reinterpret_cast<const char*>(data) + 1, size - 1});
    Random random(data[0]);
    const float longestPiece = static_cast<float>(1 << data[0] % 12);
    const std::string whole = answerTo(request, [] { return receiveBufferBytes; });
    const std::string cut =
        answerTo(request, [&] { return 1 + static_cast<std::size_t>(longestPiece * random.draw()); });
    if ((!cut.empty() && !isWellFormed(cut, request)) || (cut != whole && !mayDependOnTiming(request, whole))) {
        std::abort();
    }
    return 0;
}
