/*
 * Gathers one request in a fixed buffer and judges, after each piece, whether it is whole.
 * `frameRequest` resumes at `framer.part`: first the head, then a body measured by its
 * Content-Length or by its chunks. A chunked request is rewritten in the buffer with a plain
 * length, so a complete one has the same form whichever way it came. `feedRequest` has to run
 * before each judgement, since only the framer's own bytes are looked at.
 */
#include "phone/http/framing.h"

#include "phone/http/request_head.h"

namespace kestrovane {
namespace {

/// A target this long leaves no room for a head around it.
constexpr std::size_t overlongTargetBytes = 16359;

using BodyScratch = std::array<char, maxRequestBytes>;

// A full buffer has to end in a verdict, as no further byte can get in. A head or chunks without
// their end are then refused, and a sized body is whole by then because `beginBody` lets in only
// what fits.
bool isFull(const RequestFramer& framer) {
    return framer.headFill == maxRequestBytes;
}

Framing refuseEndlessHead(std::string_view bytes) {
    const std::string_view target = cutAt(cutAt(bytes, " ").after, " ").before;
    return target.size() >= overlongTargetBytes ? Framing::targetTooLong : Framing::headTooLarge;
}

Framing frameSizedBody(const RequestFramer& framer) {
    return framer.headFill >= framer.needLength ? Framing::complete : Framing::needsMore;
}

Framing replaceChunksWith(RequestFramer& framer, std::string_view body) {
    const auto length = rewriteChunkedHead(framer.headBuffer, framer.needLength, body);
    if (!length) {
        return Framing::malformed;
    }
    // From here on the request counts as a sized one. Its new length must be set before `bytes()`
    // is parsed again to check the rewritten head.
    framer.part = RequestFramer::Part::sizedBody;
    framer.headFill = framer.needLength = *length;
    return parseRequestHead(framer.bytes()) ? Framing::complete : Framing::rewriteFailed;
}

/// Decoded bytes are only counted while they trickle in, and gathered in one go now that all are here.
Framing finishChunkedBody(RequestFramer& framer, BodyScratch& scratch) {
    if (framer.chunkConsumed != framer.headFill) {
        return Framing::malformed;
    }
    ChunkDecoder decoder;
    const Result<ChunkProgress> whole = decodeChunked(decoder, framer.bytes().substr(framer.needLength), scratch);
    return whole ? replaceChunksWith(framer, {scratch.data(), whole->produced}) : Framing::malformed;
}

Framing frameChunkedBody(RequestFramer& framer, std::size_t maxBody) {
    // Each piece overwrites the scratch from its start, so it holds the whole body only after
    // `finishChunkedBody` has decoded everything anew.
    BodyScratch scratch;
    const auto progress = decodeChunked(framer.chunkState, framer.bytes().substr(framer.chunkConsumed), scratch);
    if (!progress) {
        return Framing::malformed;
    }
    framer.chunkConsumed += progress->consumed;
    framer.decodedLength += progress->produced;
    if (framer.decodedLength > maxBody || (!progress->ended && isFull(framer))) {
        return Framing::bodyTooLarge;
    }
    return progress->ended ? finishChunkedBody(framer, scratch) : Framing::needsMore;
}

Framing beginBody(RequestFramer& framer, const RequestHead& head, std::size_t maxBody) {
    const std::uint64_t bodyLength = head.contentLength.value_or(0);
    // With a `maxBody` of 1000, a length of 2^64 - 1 fails the first test, before the sum could
    // wrap.
    if (bodyLength > maxBody || head.headLength + bodyLength > maxRequestBytes) {
        return Framing::bodyTooLarge;
    }
    framer.part = head.chunked ? RequestFramer::Part::chunkedBody : RequestFramer::Part::sizedBody;
    framer.method = head.method;
    framer.needLength = head.headLength + bodyLength;
    framer.chunkConsumed = head.headLength;
    // Body bytes may have come along with the head, so they are judged at once. `part` is no
    // longer `head`, which ends the recursion.
    return frameRequest(framer, maxBody);
}

Framing frameHead(RequestFramer& framer, std::size_t maxBody) {
    if (!findHeadEnd(framer.headEnd, framer.bytes())) {
        return isFull(framer) ? refuseEndlessHead(framer.bytes()) : Framing::needsMore;
    }
    const Result<RequestHead> head = parseRequestHead(framer.bytes());
    if (!head) {
        return isOversizeError(head.error()) ? Framing::headTooLarge : Framing::malformed;
    }
    return beginBody(framer, *head, maxBody);
}

} // namespace

bool findHeadEnd(HeadEndFinder& finder, std::string_view bytes) {
    while (finder.matchState < headEndMark.size() && finder.nextIndex < bytes.size()) {
        const char byte = bytes[finder.nextIndex++];
        if (byte == headEndMark[finder.matchState]) {
            ++finder.matchState;
        } else {
            // A '\r' that breaks one match may begin the next: in "\r\r\n\r\n" the second '\r'
            // leaves the state at 1, and the mark is still found.
            finder.matchState = byte == '\r' ? 1 : 0;
        }
    }
    return finder.matchState == headEndMark.size();
}

std::size_t feedRequest(RequestFramer& framer, std::string_view bytes) {
    const std::size_t count = bytes.copy(framer.headBuffer.data() + framer.headFill, maxRequestBytes - framer.headFill);
    framer.headFill += count;
    return count;
}

Framing frameRequest(RequestFramer& framer, std::size_t maxBody) {
    if (framer.part == RequestFramer::Part::head) {
        return frameHead(framer, maxBody);
    }
    return framer.part == RequestFramer::Part::chunkedBody ? frameChunkedBody(framer, maxBody) : frameSizedBody(framer);
}

} // namespace kestrovane
