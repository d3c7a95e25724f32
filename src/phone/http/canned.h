/*
 * Holds complete HTTP/1.1 answers as fixed text, ready to be sent as they stand, and each tells
 * the client that the connection will close. The lengths are written by hand, so whoever edits a
 * body must count its bytes again: "bad request" is 11 and "payload too large" is 17.
 */
#pragma once

#include <string_view>

// The answers that no handler has a say in.

namespace kestrovane::canned {

constexpr std::string_view badRequest = "HTTP/1.1 400 Bad Request\r\n"
                                        "Content-Length: 11\r\nConnection: close\r\n\r\n"
                                        "bad request";

constexpr std::string_view payloadTooLarge = "HTTP/1.1 413 Payload Too Large\r\n"
                                             "Content-Length: 17\r\nConnection: close\r\n\r\n"
                                             "payload too large";

constexpr std::string_view uriTooLong = "HTTP/1.1 414 URI Too Long\r\n"
                                        "Content-Length: 0\r\nConnection: close\r\n\r\n";

constexpr std::string_view headersTooLarge = "HTTP/1.1 431 Request Header Fields Too Large\r\n"
                                             "Content-Length: 17\r\nConnection: close\r\n\r\n"
                                             "headers too large";

// The same status as `headersTooLarge`, but with no body and so a length of 0.
constexpr std::string_view rewriteFailed = "HTTP/1.1 431 Request Header Fields Too Large\r\n"
                                           "Content-Length: 0\r\nConnection: close\r\n\r\n";

constexpr std::string_view internalError = "HTTP/1.1 500 Internal Server Error\r\n"
                                           "Content-Length: 14\r\nConnection: close\r\n\r\n"
                                           "internal error";

// The last line feed ends the blank line after the headers, as the body has none. What remains
// still announces 14 bytes but carries none, the form HTTP allows in answer to HEAD. A line feed
// added to the body would break the cut.
constexpr std::string_view internalErrorHead = internalError.substr(0, internalError.rfind('\n') + 1);

} // namespace kestrovane::canned
