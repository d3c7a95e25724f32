#pragma once

#include <string>
#include <string_view>

// HTTP messages, spelled out independently of the code that reads and writes them.

namespace kestrovane {

/// `headers` are whole lines.
inline std::string httpRequest(std::string_view methodAndTarget, std::string_view headers, std::string_view body = "") {
    return std::string(methodAndTarget) + " HTTP/1.1\r\n" + std::string(headers) + "\r\n" + std::string(body);
}

inline std::string keepAliveAnswer(std::string_view status, std::string_view body, std::string_view headers) {
    return "HTTP/1.1 " + std::string(status) + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           std::string(headers) + "\r\n" + std::string(body);
}

/// As the phone server gives it, which closes every connection.
inline std::string httpAnswer(std::string_view status, std::string_view body = "", std::string_view headers = "") {
    return keepAliveAnswer(status, body, "Connection: close\r\n" + std::string(headers));
}

inline std::string bodyOf(const std::string& message) {
    return message.substr(message.find("\r\n\r\n") + 4);
}

inline std::string headOf(const std::string& message) {
    return message.substr(0, message.find("\r\n\r\n") + 4);
}

inline std::string repeated(std::string_view text, std::size_t times) {
    std::string whole;
    while (times-- > 0) {
        whole += text;
    }
    return whole;
}

} // namespace kestrovane
