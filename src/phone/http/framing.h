#pragma once

#include "phone/http/chunked.h"
#include "phone/http/method.h"
#include "phone/http/syntax.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Finds where a request ends, in bytes that may arrive in any number of pieces.

namespace kestrovane {

/// Remembers how far the search for the blank line has got, so that every byte is looked at once.
struct HeadEndFinder {
    std::size_t nextIndex = 0;  ///< Once found, the length of the head.
    std::size_t matchState = 0; ///< How much of `headEndMark` the last bytes spell.
};

/// `bytes` is the whole request so far.
bool findHeadEnd(HeadEndFinder& finder, std::string_view bytes);

/// One request on its way in.
struct RequestFramer {
    enum class Part : std::uint8_t { head, sizedBody, chunkedBody };

    Part part = Part::head;
    HeadEndFinder headEnd;
    HttpMethod method = HttpMethod::other; ///< Known once the head is through.
    std::size_t needLength = 0;            ///< Of the whole request, or of the head while chunks are coming.
    ChunkDecoder chunkState;
    std::size_t chunkConsumed = 0; ///< Of the head buffer.
    std::size_t decodedLength = 0;
    std::size_t headFill = 0;
    std::array<char, maxRequestBytes> headBuffer{};

    std::string_view bytes() const { return {headBuffer.data(), headFill}; }
};

/// Takes as many of `bytes` as there is room for and returns how many.
std::size_t feedRequest(RequestFramer& framer, std::string_view bytes);

enum class Framing : std::uint8_t {
    needsMore,
    complete, ///< The first `needLength` bytes are the request; a chunked one has been given a Content-Length.
    malformed,
    targetTooLong,
    headTooLarge,
    bodyTooLarge,
    rewriteFailed,
};

/// Judges what has been fed so far. Anything but `needsMore` is final.
Framing frameRequest(RequestFramer& framer, std::size_t maxBody);

} // namespace kestrovane
