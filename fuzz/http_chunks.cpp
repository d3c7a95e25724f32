/*
 * Checks that the chunked decoder gives the same result however its input and output are cut. Each
 * input is decoded in small pieces and again with room for all of it at once, and a difference in
 * error, body, unread bytes or end aborts.
 */
#include "phone/http/chunked.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace kestrovane;

namespace {

struct Outcome {
    ErrorCode error = ErrorCode::None;
    std::string body;
    std::size_t unread = 0;
    bool ended = false;

    bool operator==(const Outcome&) const = default;
};

Outcome decode(std::string_view input, std::size_t inputStep, std::size_t outputStep) {
    ChunkDecoder decoder;
    std::vector<char> output(outputStep);
    Outcome outcome;
    while (!input.empty() && !outcome.ended) {
        const Result<ChunkProgress> progress = decodeChunked(decoder, input.substr(0, inputStep), output);
        if (!progress) {
            // The body so far is dropped, as how much of it came out before the error may depend
            // on the cutting.
            return {progress.error()};
        }
        input.remove_prefix(progress->consumed);
        outcome.body.append(output.data(), progress->produced);
        outcome.unread = input.size();
        outcome.ended = progress->ended;
    }
    return outcome;
}

} // namespace

// The first two bytes say how finely the input and the output are cut, which must make no difference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);
    // Adding 1 keeps both steps between 1 and 256; a step of 0 would offer the decoder nothing.
    if (decode(input, data[0] + 1U, data[1] + 1U) != decode(input, size, size)) {
        std::abort();
    }
    return 0;
}
