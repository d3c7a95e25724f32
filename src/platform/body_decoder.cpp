/*
 * Decodes a response body piece by piece. codecFor picks a Codec by the coding's name, and feed
 * drives it until the piece is used up or a failure is set. The codec keeps its stream state
 * between calls, while BodyDecoder keeps the output length, the failure and whether a stream is
 * unfinished. finish only reads that state, so it belongs after the last feed.
 */
#include "platform/body_decoder.h"

#include "base/ascii.h"

#define ZLIB_CONST
#include <zlib.h>
#include <zstd.h>

namespace kestrovane {

class BodyDecoder::Codec {
public:
    struct Progress {
        std::size_t read = 0;
        std::size_t written = 0;
        bool complete = false; ///< The stream may end here.
        bool broken = false;
    };

    virtual ~Codec() = default;
    virtual bool start() = 0;
    // The counts cover this call alone; feed offers again whatever was not read. It passes at
    // least one coded byte and room for at least one plain byte.
    virtual Progress decode(std::string_view coded, std::span<char> room) = 0;
};

namespace {

using Codec = BodyDecoder::Codec;

class Identity final : public Codec {
public:
    bool start() override { return true; }

    Progress decode(std::string_view coded, std::span<char> room) override {
        // Copies as much as fits. Plain bytes carry no end mark, so the body may end after any of
        // them.
        const std::size_t copied = coded.copy(room.data(), room.size());
        return {.read = copied, .written = copied, .complete = true};
    }
};

class Inflater final : public Codec {
public:
    static constexpr int deflateFraming = MAX_WBITS;
    // The added 16 makes zlib expect a gzip header and trailer; MAX_WBITS alone expects the zlib
    // wrapper.
    static constexpr int gzipFraming = MAX_WBITS + 16;

    explicit Inflater(int framing) : framing_(framing) {}
    ~Inflater() override { inflateEnd(&stream_); }

    bool start() override { return inflateInit2(&stream_, framing_) == Z_OK; }

    Progress decode(std::string_view coded, std::span<char> room) override {
        stream_.next_in = reinterpret_cast<const Bytef*>(coded.data());
        stream_.avail_in = static_cast<uInt>(coded.size());
        stream_.next_out = reinterpret_cast<Bytef*>(room.data());
        stream_.avail_out = static_cast<uInt>(room.size());
        const int result = inflate(&stream_, Z_NO_FLUSH);
        // A gzip body may be several streams in a row.
        if (result == Z_STREAM_END) {
            inflateReset(&stream_);
        }
        return {.read = coded.size() - stream_.avail_in,
                .written = room.size() - stream_.avail_out,
                .complete = result == Z_STREAM_END,
                .broken = result != Z_OK && result != Z_STREAM_END};
    }

private:
    z_stream stream_{};
    int framing_;
};

class Zstandard final : public Codec {
public:
    ~Zstandard() override { ZSTD_freeDCtx(context_); }

    bool start() override {
        // A base-two logarithm: 2^23 bytes are 8 MiB. A frame that needs a larger window fails to
        // decode, which bounds the memory its window can take.
        constexpr int eightMebibytes = 23;
        return context_ != nullptr &&
               !ZSTD_isError(ZSTD_DCtx_setParameter(context_, ZSTD_d_windowLogMax, eightMebibytes));
    }

    Progress decode(std::string_view coded, std::span<char> room) override {
        ZSTD_inBuffer in{coded.data(), coded.size(), 0};
        ZSTD_outBuffer out{room.data(), room.size(), 0};
        const std::size_t result = ZSTD_decompressStream(context_, &out, &in);
        // Zero means that a frame is fully decoded and flushed; anything else is an error code or
        // a hint at the next input size.
        return {.read = in.pos, .written = out.pos, .complete = result == 0, .broken = ZSTD_isError(result) != 0};
    }

private:
    ZSTD_DCtx* context_ = ZSTD_createDCtx();
};

std::unique_ptr<Codec> codecFor(std::string_view coding) {
    if (coding.empty() || equalsIgnoringCase(coding, "identity")) {
        return std::make_unique<Identity>();
    }
    if (equalsIgnoringCase(coding, "gzip") || equalsIgnoringCase(coding, "x-gzip")) {
        return std::make_unique<Inflater>(Inflater::gzipFraming);
    }
    if (equalsIgnoringCase(coding, "deflate")) {
        return std::make_unique<Inflater>(Inflater::deflateFraming);
    }
    if (equalsIgnoringCase(coding, "zstd")) {
        return std::make_unique<Zstandard>();
    }
    return nullptr;
}

} // namespace

BodyDecoder::BodyDecoder(std::string_view coding, std::span<char> buffer) : codec_(codecFor(coding)), buffer_(buffer) {
    // With a failure set here, feed never enters its loop, so a null codec_ is never called.
    if (codec_ == nullptr || !codec_->start()) {
        failure_ = HttpFailure::unsupportedCoding;
    }
}

BodyDecoder::~BodyDecoder() = default;

void BodyDecoder::feed(std::string_view coded) {
    while (!coded.empty() && failure_ == HttpFailure::none) {
        // A full buffer may be followed by a mere checksum; only a byte that lands in the spill is one too many.
        char spill[1];
        // With a buffer of 100 bytes and a gzip body of exactly 100, the trailer may be read once
        // length_ is 100. It then writes nothing to the spill, and the body is accepted. An empty
        // buffer is full from the start.
        const bool full = length_ == buffer_.size();
        const Codec::Progress progress =
            codec_->decode(coded, full ? std::span<char>(spill) : buffer_.subspan(length_));
        if (full && progress.written > 0) {
            failure_ = HttpFailure::bodyTooLarge;
        } else if (progress.broken) {
            failure_ = HttpFailure::brokenBody;
        }
        coded.remove_prefix(progress.read);
        // A byte in the spill takes length_ one past the buffer. finish must therefore test
        // failure_ before it builds a body from this length.
        length_ += progress.written;
        // Stays false if nothing is ever fed, so a body without bytes finishes as an empty answer.
        midStream_ = !progress.complete;
    }
}

HttpAnswer BodyDecoder::finish(int status) const {
    if (failure_ != HttpFailure::none) {
        return {.failure = failure_};
    }
    if (midStream_) {
        return {.failure = HttpFailure::brokenBody};
    }
    return {.status = status, .body = {buffer_.data(), length_}};
}

} // namespace kestrovane
