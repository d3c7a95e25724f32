/*
 * Parses a request's head in one pass over its lines and stops at the first rule broken.
 * `parseRequestHead` cuts the bytes at the blank line, `parseLines` takes the request line and
 * then the headers, and `interpretHeader` picks out the few that decide framing, host and early
 * data. Rules that span several lines are settled after the last one, since headers may come in
 * any order. The result only views the input, so those bytes must stay in place as long as it is
 * used.
 */
#include "phone/http/request_head.h"

#include "phone/http/authority.h"

#include <algorithm>

namespace kestrovane {
namespace {

constexpr std::size_t maxMethodLength = 64;

/// The head so far, and what is needed only until its last line.
struct HeadParser {
    RequestHead head;
    // Kept until the headers are through, when its authority is compared with the Host value or
    // stands in for it.
    AbsoluteTarget url;
    bool needsHost = false;
};

bool isMethod(std::string_view text) {
    return text.size() <= maxMethodLength && isHeaderToken(text);
}

// "*" names no resource, so it is accepted with OPTIONS alone.
bool isTargetFor(std::string_view method, std::string_view target) {
    return !target.empty() && std::all_of(target.begin(), target.end(), isVisibleAscii) &&
           (target != "*" || method == "OPTIONS");
}

ErrorCode parseRequestLine(HeadParser& parser, std::string_view line) {
    const auto words = splitInto<3>(line, " ");
    if (!words) {
        return ErrorCode::InvalidRequestLine;
    }
    const auto [method, target, version] = *words;
    if (!isMethod(method) || !isTargetFor(method, target) || (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return ErrorCode::InvalidRequestLine;
    }
    const Result<AbsoluteTarget> url = parseAbsoluteTarget(target);
    if (!url) {
        return url.error();
    }
    parser.head.methodText = method;
    // Any well-formed method passes: "get" or "BREW" becomes `other`, and `methodText` keeps the
    // spelling.
    parser.head.method = methodFromText(method);
    parser.head.target = target;
    parser.url = *url;
    // HTTP/1.0 requests may leave the host out.
    parser.needsHost = version == "HTTP/1.1";
    return ErrorCode::None;
}

ErrorCode parseHost(RequestHead& head, std::string_view value) {
    // A filled authority means that a Host came before. This works because the target's own
    // authority is not put here until `settleAuthority`.
    if (!head.authority.empty()) {
        return ErrorCode::DuplicateHost;
    }
    head.authority = value;
    return parseAuthority(value).error();
}

ErrorCode parseContentLength(RequestHead& head, std::string_view value) {
    // A second length is refused even when it equals the first.
    if (head.contentLength) {
        return ErrorCode::DuplicateContentLength;
    }
    head.contentLength = parseDigits<std::uint64_t>(value);
    return head.contentLength ? ErrorCode::None : ErrorCode::InvalidContentLength;
}

/// All such headers of a request together may list "chunked" once, and nothing else.
ErrorCode parseTransferEncoding(RequestHead& head, std::string_view value) {
    for (Splitter codings(value, ","); codings.hasNext();) {
        const std::string_view coding = trimmed(codings.next(), httpBlanks);
        if (coding.empty()) {
            return ErrorCode::InvalidHeader;
        }
        // "gzip, chunked" fails at its first item. A second "chunked" fails too, even in another
        // header, because `head.chunked` outlasts the call.
        if (head.chunked || !equalsIgnoringCase(coding, "chunked")) {
            return ErrorCode::AmbiguousFraming;
        }
        head.chunked = true;
    }
    return ErrorCode::None;
}

ErrorCode interpretHeader(RequestHead& head, const HeaderField& field) {
    if (equalsIgnoringCase(field.name, "Host")) {
        return parseHost(head, field.value);
    }
    if (equalsIgnoringCase(field.name, "Content-Length")) {
        return parseContentLength(head, field.value);
    }
    if (equalsIgnoringCase(field.name, "Transfer-Encoding")) {
        return parseTransferEncoding(head, field.value);
    }
    // One header saying "1" is enough, and a later one with another value does not take it back.
    head.earlyData |= equalsIgnoringCase(field.name, "Early-Data") && field.value == "1";
    return ErrorCode::None;
}

ErrorCode parseHeaderLine(RequestHead& head, std::string_view line) {
    // A line starting with a blank would continue the header before it in the old folded form,
    // which some readers join and others do not.
    if (line.starts_with(' ') || line.starts_with('\t')) {
        return ErrorCode::ObsoleteLineFolding;
    }
    // The array is full at 64, so this test must come before the store below.
    if (head.headerCount == maxRequestHeaders) {
        return ErrorCode::TooManyHeaders;
    }
    // The cut is at the first colon, so "Host: a:80" keeps its port. The name is not trimmed, and
    // a blank before the colon fails the token test.
    const auto [name, value, hasColon] = cutAt(line, ":");
    if (!hasColon || !isHeaderToken(name) || !isFieldText(value)) {
        return ErrorCode::InvalidHeader;
    }
    const HeaderField field = {name, trimmed(value, httpBlanks)};
    head.headers[head.headerCount++] = field;
    return interpretHeader(head, field);
}

/// A request may name its host in the target, in a Host header or in both, but both must then agree.
ErrorCode settleAuthority(HeadParser& parser) {
    std::string_view& authority = parser.head.authority;
    if (authority.empty()) {
        authority = parser.url.authority;
        return authority.empty() && parser.needsHost ? ErrorCode::InvalidHost : ErrorCode::None;
    }
    if (parser.url.isAbsolute && !sameAuthority(parser.url.authority, authority, parser.url.defaultPort)) {
        return ErrorCode::AmbiguousAuthority;
    }
    return ErrorCode::None;
}

ErrorCode parseLines(HeadParser& parser, std::string_view text) {
    Splitter lines(text, lineEnd);
    ErrorCode error = parseRequestLine(parser, lines.next());
    while (!failed(error) && lines.hasNext()) {
        error = parseHeaderLine(parser.head, lines.next());
    }
    if (failed(error)) {
        return error;
    }
    // A request with both a length and chunks could be seen to end in two places, so it is refused
    // whichever header came first.
    return parser.head.chunked && parser.head.contentLength ? ErrorCode::AmbiguousFraming : settleAuthority(parser);
}

} // namespace

Result<RequestHead> parseRequestHead(std::string_view bytes) {
    const Cut cut = cutAt(bytes.substr(0, maxRequestBytes), headEndMark);
    if (!cut.found) {
        // Only the first `maxRequestBytes` are searched; once that many are there without a blank
        // line, waiting for more is pointless.
        return bytes.size() >= maxRequestBytes ? ErrorCode::HeadersTooLarge : ErrorCode::Incomplete;
    }
    HeadParser parser;
    parser.head.headLength = cut.before.size() + headEndMark.size();
    if (const ErrorCode error = parseLines(parser, cut.before); failed(error)) {
        return error;
    }
    return parser.head;
}

std::optional<std::string_view> findRequestHeader(const RequestHead& head, std::string_view name) {
    for (const HeaderField& field : head.fields()) {
        if (equalsIgnoringCase(field.name, name)) {
            return field.value;
        }
    }
    // This serves a request that named its host only in the target. The text is empty when it
    // named none, so a lookup of Host never gives `nullopt`.
    return equalsIgnoringCase(name, "Host") ? std::optional(head.authority) : std::nullopt;
}

} // namespace kestrovane
