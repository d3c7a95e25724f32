/*
 * Answers a phone's request by passing it through a row of checks, each of which can end it with
 * an error status, and then through a small route table. What survives the checks travels as one
 * `Call`, holding views of the request and the caller's scratch space, so nothing is copied on the
 * way. Reading the state and sending controls share one path through the hub and differ only in
 * whether a packet goes along.
 */
#include "phone/endpoint.h"

#include "phone/http/request_head.h"
#include "phone/http/route.h"
#include "phone/local_network.h"
#include "phone/pad_body.h"
#include "phone/page.h"
#include "phone/state_json.h"

namespace kestrovane {
namespace {

// Static, because responses carry a span of it that is still read after the handler has returned.
constexpr HeaderField noStore = {"Cache-Control", "no-store"};

constexpr HeaderField pageHeaders[] = {
    {"Content-Security-Policy", "default-src 'self'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; "
                                "frame-ancestors 'none'; base-uri 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    noStore,
};

constexpr Response forbidden = {.status = 403};

/// A request that has passed the checks common to all routes.
struct Call {
    PhoneHub& hub;
    const RequestHead& head;
    std::string_view body;
    std::span<char> scratch;
    std::int64_t nowMs;
};

// An empty `packet` only reads. The JSON is written into `scratch` and the response views it
// there, so the caller must be done with the response before it reuses that space.
Response serveStateOrPad(const Call& call, const std::optional<PadPacket>& packet) {
    const std::optional<PhoneState> state = exchangeWithHub(call.hub, packet, call.nowMs);
    if (!state) {
        return {.status = 409};
    }
    const Result<std::string_view> json = writeStateJson(*state, call.scratch);
    if (!json) {
        return {.status = 503};
    }
    return {.body = *json, .contentType = "application/json", .headers = {&noStore, 1}};
}

Response servePage(const Call& /*call*/) {
    return {.body = page::paddle, .contentType = "text/html; charset=utf-8", .headers = pageHeaders};
}

Response serveState(const Call& call) {
    return serveStateOrPad(call, std::nullopt);
}

// A request without an Origin header is refused before its body is parsed, and a body that does
// not parse gets 400 without reaching the hub.
Response servePad(const Call& call) {
    if (!findRequestHeader(call.head, "Origin")) {
        return forbidden;
    }
    const std::optional<PadPacket> packet = parsePadBody(call.body);
    return packet ? serveStateOrPad(call, packet) : Response{.status = 400};
}

struct Route {
    std::string_view pattern;
    HttpMethod method;
    Response (*serve)(const Call&);
};

constexpr Route routes[] = {
    {"/", HttpMethod::get, servePage},
    {"/state", HttpMethod::get, serveState},
    {"/pad", HttpMethod::post, servePad},
};

// The first pattern that matches decides, even when its method is wrong: a POST that matches
// "/state" is told to use GET. A second row for the same path with another method would therefore
// not be reached.
Response dispatch(const Call& call) {
    for (const Route& route : routes) {
        if (matchRoute(route.pattern, call.head.target)) {
            return call.head.method == route.method ? route.serve(call) : methodNotAllowed(route.method);
        }
    }
    return notFound;
}

} // namespace

Response handlePhoneRequest(PhoneHub& hub, std::string_view request, std::span<char> scratch, std::int64_t nowMs) {
    const Result<RequestHead> head = parseRequestHead(request);
    // Asked before the general failure below, which would otherwise turn 431 into 400.
    if (isOversizeError(head.error())) {
        return {.status = 431, .body = "headers too large"};
    }
    if (!head) {
        return {.status = 400, .body = "bad request"};
    }
    // Early data can be replayed, so a method that may change something is put off until the
    // client repeats it.
    if (head->earlyData && !isSafeMethod(head->method)) {
        return {.status = 425, .body = "too early"};
    }
    if (!isFromLocalPage(*head, hub.listener.address.port)) {
        return forbidden;
    }
    return dispatch({hub, *head, request.substr(head->headLength), scratch, nowMs});
}

} // namespace kestrovane
