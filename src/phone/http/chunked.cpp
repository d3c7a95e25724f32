/*
 * Decodes a chunked body piece by piece and can then rewrite its request as one with a plain
 * length. The decoder is a state machine that goes from size line to data, to the CR and LF behind
 * the data, and back; a size of zero leads to the trailers and the end. Framing is taken byte by
 * byte and data in runs. All progress lives in `ChunkDecoder`, so the input may be split at any
 * byte.
 */
#include "phone/http/chunked.h"

#include "base/fixed_text.h"
#include "phone/http/syntax.h"

#include <algorithm>
#include <utility>

namespace kestrovane {
namespace {

constexpr ErrorCode malformedUnless(bool wellFormed) {
    return wellFormed ? ErrorCode::None : ErrorCode::MalformedChunked;
}

/// `line` is all that came before the line feed.
std::optional<std::uint64_t> parseSizeLine(std::string_view line) {
    if (!line.ends_with('\r')) {
        return std::nullopt;
    }
    const auto [size, extension, extended] = cutAt(line.substr(0, line.size() - 1), ";");
    // A semicolon must be followed by something, and a NUL or a stray CR within the extension is
    // refused.
    if (extended && (extension.empty() || isOneOf('\0', extension) || isOneOf('\r', extension))) {
        return std::nullopt;
    }
    // Blanks are trimmed only in front of an extension: "1a ;x=y" is 26, while the blank in "1a "
    // is left for the digit parser. If the size is all blanks, `npos` + 1 wraps to 0 and leaves an
    // empty text.
    return parseDigits<std::uint64_t>(extended ? size.substr(0, size.find_last_not_of(httpBlanks) + 1) : size, 16);
}

ErrorCode endSizeLine(ChunkDecoder& decoder) {
    // Setting the length back to 0 readies the buffer for the next size line; the bytes stay in
    // place while this one is read.
    const auto size = parseSizeLine({decoder.sizeLineBytes.data(), std::exchange(decoder.lineLength, 0)});
    // A bad size also counts as 0 and moves on to the trailers, but the error returned makes
    // `decodeChunked` overwrite that state with `failed`.
    decoder.chunkRemaining = size.value_or(0);
    decoder.state = decoder.chunkRemaining > 0 ? ChunkState::chunkData : ChunkState::trailers;
    return malformedUnless(size.has_value());
}

ErrorCode takeSizeLineByte(ChunkDecoder& decoder, char byte) {
    if (byte == '\n') {
        return endSizeLine(decoder);
    }
    // The line feed was handled above, so 128 bytes, the CR among them, may still be followed by
    // it.
    if (decoder.lineLength == maxChunkSizeLineBytes) {
        return ErrorCode::ChunkLineTooLong;
    }
    decoder.sizeLineBytes[decoder.lineLength++] = byte;
    return ErrorCode::None;
}

ErrorCode endTrailerLine(ChunkDecoder& decoder) {
    const ChunkDecoder::TrailerLine line = std::exchange(decoder.trailerLine, {});
    // A line with no name is the bare CRLF that ends the body. One that began with a colon has
    // already failed in `takeTrailerByte`.
    if (!line.hasName) {
        decoder.state = ChunkState::ended;
        return ErrorCode::None;
    }
    return malformedUnless(line.colonSeen);
}

ErrorCode takeTrailerByte(ChunkDecoder& decoder, char byte) {
    ChunkDecoder::TrailerLine& line = decoder.trailerLine;
    // Counts across all trailer lines, with their line ends and the closing empty line. Byte 4096
    // still passes.
    if (++decoder.trailerBytes > maxTrailerBytes) {
        return ErrorCode::TrailersTooLarge;
    }
    if (line.crSeen) {
        return byte == '\n' ? endTrailerLine(decoder) : ErrorCode::MalformedChunked;
    }
    if (byte == '\r') {
        line.crSeen = true;
        return ErrorCode::None;
    }
    if (line.colonSeen) {
        return malformedUnless(isFieldCharacter(byte));
    }
    if (byte == ':') {
        line.colonSeen = true;
        return malformedUnless(line.hasName);
    }
    line.hasName = true;
    return malformedUnless(isTokenCharacter(byte));
}

// Like the size line, the data's CR and LF move the state on before the verdict. A decoder that
// has failed lands in the default case, so further input keeps failing.
ErrorCode takeFramingByte(ChunkDecoder& decoder, char byte) {
    switch (decoder.state) {
    case ChunkState::sizeLine: return takeSizeLineByte(decoder, byte);
    case ChunkState::dataCr: decoder.state = ChunkState::dataLf; return malformedUnless(byte == '\r');
    case ChunkState::dataLf: decoder.state = ChunkState::sizeLine; return malformedUnless(byte == '\n');
    case ChunkState::trailers: return takeTrailerByte(decoder, byte);
    default: return ErrorCode::MalformedChunked;
    }
}

std::size_t copyChunkData(ChunkDecoder& decoder, std::string_view input, std::span<char> output) {
    // `copy` also stops at the end of `input`, so the count is the least of chunk, output and
    // input.
    const std::size_t count = input.copy(output.data(), std::min<std::uint64_t>(decoder.chunkRemaining, output.size()));
    decoder.chunkRemaining -= count;
    if (decoder.chunkRemaining == 0) {
        decoder.state = ChunkState::dataCr;
    }
    return count;
}

} // namespace

// For "5\r\nhello\r\n0\r\n\r\n" it consumes 15 bytes and produces 5. Bytes after the end are left
// unconsumed for the caller.
Result<ChunkProgress> decodeChunked(ChunkDecoder& decoder, std::string_view input, std::span<char> output) {
    std::size_t consumed = 0;
    std::size_t produced = 0;
    while (consumed < input.size() && decoder.state != ChunkState::ended) {
        if (decoder.state == ChunkState::chunkData) {
            // Full output stops data only. Framing is still read, so a body that exactly fills the
            // output can reach its end in the same call.
            if (produced == output.size()) {
                break;
            }
            const std::size_t count = copyChunkData(decoder, input.substr(consumed), output.subspan(produced));
            consumed += count;
            produced += count;
        } else if (const ErrorCode error = takeFramingByte(decoder, input[consumed++]); failed(error)) {
            decoder.state = ChunkState::failed;
            return error;
        }
    }
    return ChunkProgress{consumed, produced, decoder.state == ChunkState::ended};
}

std::optional<std::size_t> rewriteChunkedHead(std::span<char> buffer, std::size_t headLength, std::string_view body) {
    // A shorter head would make the subtraction below wrap around.
    if (headLength < headEndMark.size() || headLength > buffer.size()) {
        return std::nullopt;
    }
    Splitter lines({buffer.data(), headLength - headEndMark.size()}, lineEnd);
    // Built apart from `buffer`, because the lines are views into it and a failure must leave it
    // as it was.
    FixedText<maxRequestBytes> request("{}\r\n", lines.next());
    while (lines.hasNext()) {
        const std::string_view line = lines.next();
        // The old framing headers must go, or they would contradict the length appended below. The
        // name is trimmed so that blanks before the colon do not hide one.
        if (!isFramingHeader(trimmed(cutAt(line, ":").before, httpBlanks))) {
            request.append("{}\r\n", line);
        }
    }
    request.append("Content-Length: {}\r\n\r\n{}", body.size(), body);
    if (failed(request.error()) || request.view().size() > buffer.size()) {
        return std::nullopt;
    }
    return request.view().copy(buffer.data(), buffer.size());
}

} // namespace kestrovane
