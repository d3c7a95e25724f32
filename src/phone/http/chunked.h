#pragma once

#include "base/result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kestrovane {

constexpr std::size_t maxChunkSizeLineBytes = 128; ///< Before the line feed.
constexpr std::size_t maxTrailerBytes = 4096;

enum class ChunkState : std::uint8_t { sizeLine, chunkData, dataCr, dataLf, trailers, ended, failed };

/// Where a chunked body has got to. A fresh one stands at the start of a body.
struct ChunkDecoder {
    struct TrailerLine {
        bool hasName = false;
        bool colonSeen = false;
        bool crSeen = false;
    };

    ChunkState state = ChunkState::sizeLine;
    std::array<char, maxChunkSizeLineBytes> sizeLineBytes{};
    std::size_t lineLength = 0;
    std::uint64_t chunkRemaining = 0;
    std::size_t trailerBytes = 0;
    TrailerLine trailerLine;
};

struct ChunkProgress {
    std::size_t consumed = 0;
    std::size_t produced = 0;
    bool ended = false;
};

/// Decodes the next bytes of a body, until they run out, the body ends or `output` is full. Extensions and trailers
/// are checked and dropped. After `MalformedChunked`, `ChunkLineTooLong` or `TrailersTooLarge` it stays failed.
Result<ChunkProgress> decodeChunked(ChunkDecoder& decoder, std::string_view input, std::span<char> output);

/// Turns the chunked request in `buffer` into the same request with a Content-Length and the decoded `body`, which
/// must lie elsewhere. Returns its length, or nothing with the buffer untouched when it would not fit.
std::optional<std::size_t> rewriteChunkedHead(std::span<char> buffer, std::size_t headLength, std::string_view body);

} // namespace kestrovane
