#pragma once

#include "platform/http_client.h"

#include <memory>
#include <span>
#include <string_view>

namespace kestrovane {

/// Undoes a response's content coding piece by piece, straight into the caller's buffer. It stops at the first byte
/// that does not fit, so a small body that would unpack to gigabytes costs nothing.
class BodyDecoder {
public:
    /// Turns coded bytes into plain ones; there is one for each coding.
    class Codec;

    /// `coding` is the value of Content-Encoding, or empty.
    BodyDecoder(std::string_view coding, std::span<char> buffer);
    ~BodyDecoder();
    BodyDecoder(const BodyDecoder&) = delete;
    BodyDecoder& operator=(const BodyDecoder&) = delete;

    /// Does nothing after a failure.
    void feed(std::string_view coded);

    /// `unsupportedCoding`, `bodyTooLarge` or `brokenBody`, as soon as it is known.
    HttpFailure failure() const { return failure_; }

    /// The answer, once the whole body was fed. A coded stream that stops short is a `brokenBody`.
    HttpAnswer finish(int status) const;

private:
    std::unique_ptr<Codec> codec_;
    std::span<char> buffer_;
    std::size_t length_ = 0;
    HttpFailure failure_ = HttpFailure::none;
    bool midStream_ = false;
};

} // namespace kestrovane
