/*
 * Gives the phrase that follows the status number in a response's first line. The texts are
 * literals, so the returned views never expire.
 */
#include "phone/http/response.h"

namespace kestrovane {

std::string_view reasonPhrase(std::uint16_t status) {
    switch (status) {
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 412: return "Precondition Failed";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 425: return "Too Early";
    case 428: return "Precondition Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    // This covers 200 itself. An error status without a case here would look odd on the wire: 418
    // would go out as "418 OK".
    default: return "OK";
    }
}

} // namespace kestrovane
