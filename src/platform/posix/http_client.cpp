/*
 * Sends one HTTP POST at a time through libcurl and decodes the answer into the caller's buffer. A
 * post configures a fresh request, adds it to the client's long-lived pool and drives it in
 * perform, while libcurl calls onHeadLine and onBodyBytes to fill a Response. The end of the head
 * creates the body decoder, which later bytes feed, and answerOf turns libcurl's result and the
 * decoder's state into the answer. The cancelled flag is shared between post and cancel, and stays
 * set until resume.
 */
#include "platform/http_client.h"

#include "base/ascii.h"
#include "platform/body_decoder.h"

#include <curl/curl.h>

#include <atomic>
#include <optional>
#include <string>

namespace kestrovane {
namespace {

// The release function is part of the type, so the deleter needs no state of its own.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
using Pool = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using Request = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

/// What has come back so far.
struct Response {
    std::span<char> buffer;
    CURL* request = nullptr;
    std::string coding;
    bool chunked = false;
    std::optional<BodyDecoder> body; ///< From the end of the head on.
    // libcurl writes its message here during the transfer, and blamesChunks reads it afterwards.
    char errorText[CURL_ERROR_SIZE] = {};

    int status() const {
        long code = 0;
        curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }
};

// libcurl calls this once for each header line, including the empty one that ends a head. An
// interim answer such as status 100 has its own head, so only an empty line at status 200 or above
// starts the body. Once a decoder exists, a later empty line cannot replace it and lose what it
// holds.
std::size_t onHeadLine(char* bytes, std::size_t, std::size_t length, Response* response) {
    const Cut field = cutAt(trimmed({bytes, length}, "\r\n"), ":");
    const std::string_view value = trimmed(field.after, " \t");
    if (equalsIgnoringCase(field.before, "content-encoding")) {
        response->coding += value;
    } else if (equalsIgnoringCase(field.before, "transfer-encoding")) {
        response->chunked = equalsIgnoringCase(value, "chunked");
    } else if (field.before.empty() && response->status() >= 200 && !response->body) {
        response->body.emplace(response->coding, response->buffer);
    }
    return length;
}

// Returning a count other than the length makes libcurl abort the transfer, so a decoding failure
// stops the download at once. The decoder keeps the reason for answerOf.
std::size_t onBodyBytes(char* bytes, std::size_t, std::size_t length, Response* response) {
    if (!response->body) {
        return 0;
    }
    response->body->feed({bytes, length});
    return response->body->failure() == HttpFailure::none ? length : 0;
}

HeaderList headersOf(const HttpPost& post) {
    const std::string headers[] = {
        "user-agent: " + std::string(post.userAgent),
        "accept-encoding: identity",
        "content-type: " + std::string(post.contentType),
        "connection: keep-alive",
        "Accept:", // A name without a value takes back a header that libcurl would add.
        "Expect:",
    };
    curl_slist* list = nullptr;
    for (const std::string& header : headers) {
        curl_slist* const longer = curl_slist_append(list, header.c_str());
        // A failed append returns null and leaves the old list intact, so keeping the old pointer
        // loses one header, not the whole list.
        list = longer != nullptr ? longer : list;
    }
    return HeaderList(list);
}

void setPolicy(CURL* request, const std::string& authorityFile) {
    curl_easy_setopt(request, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    curl_easy_setopt(request, CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_PROXY, "");
    // Leaves any content coding for BodyDecoder to undo; libcurl still removes the chunk framing
    // itself.
    curl_easy_setopt(request, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for its name lookup to end.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    if (!authorityFile.empty()) {
        curl_easy_setopt(request, CURLOPT_CAINFO, authorityFile.c_str());
        // Drops the default certificate folder, so that the given file is the only source of
        // authorities.
        curl_easy_setopt(request, CURLOPT_CAPATH, nullptr);
    }
}

// libcurl copies the URL, so a temporary string will do, but it keeps only pointers to the header
// list and the body. Both must outlive the transfer. The explicit size is needed because the body
// is a view without a promised terminator.
void setPost(CURL* request, const HttpPost& post, const HeaderList& headers) {
    curl_easy_setopt(request, CURLOPT_URL, std::string(post.url).c_str());
    curl_easy_setopt(request, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(request, CURLOPT_POSTFIELDSIZE, static_cast<long>(post.body.size()));
    curl_easy_setopt(request, CURLOPT_POSTFIELDS, post.body.empty() ? "" : post.body.data());
}

void setReceiver(CURL* request, Response& response) {
    curl_easy_setopt(request, CURLOPT_HEADERFUNCTION, onHeadLine);
    curl_easy_setopt(request, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, onBodyBytes);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(request, CURLOPT_ERRORBUFFER, response.errorText);
}

/// Runs the pool's one request to its end. Nothing when it was cancelled.
std::optional<CURLcode> perform(CURLM* pool, const std::atomic<bool>& cancelled) {
    constexpr int longestWaitMs = 1000;
    while (!cancelled) {
        int count = 0;
        if (curl_multi_perform(pool, &count) != CURLM_OK) {
            return CURLE_FAILED_INIT;
        }
        if (const CURLMsg* const done = curl_multi_info_read(pool, &count)) {
            return done->data.result;
        }
        // Sleeps until there is network activity, a wakeup or the time limit. A wakeup sent just
        // before this call makes it return at once, so a cancel that falls between the loop's test
        // and the wait is not missed.
        curl_multi_poll(pool, nullptr, 0, longestWaitMs, nullptr);
    }
    return std::nullopt;
}

bool blamesChunks(CURLcode result, const Response& response) {
    // A bad chunk and a reset connection share one code; only libcurl's text tells them apart.
    const bool malformed = std::string_view(response.errorText).find("chunk") != std::string_view::npos;
    return response.chunked && (result == CURLE_PARTIAL_FILE || (result == CURLE_RECV_ERROR && malformed));
}

HttpAnswer answerOf(CURLcode result, const Response& response) {
    if (!response.body) {
        return {.failure = HttpFailure::noAnswer};
    }
    // The decoder's failure comes first, because onBodyBytes then aborts the transfer and
    // libcurl's own code would only report a write error.
    if (result == CURLE_OK || response.body->failure() != HttpFailure::none) {
        return response.body->finish(response.status());
    }
    return {.failure = blamesChunks(result, response) ? HttpFailure::badChunks : HttpFailure::brokenBody};
}

} // namespace

struct HttpClient::State {
    std::string authorityFile;
    Pool pool{curl_multi_init()}; ///< Keeps the connections between requests.
    std::atomic<bool> cancelled = false;
};

HttpClient::HttpClient(std::string_view authorityFile) {
    // Never undone: an abandoned name lookup may outlive every client.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    state_ = std::make_unique<State>();
    state_->authorityFile = authorityFile;
}

HttpClient::~HttpClient() = default;

HttpAnswer HttpClient::post(const HttpPost& post, std::span<char> buffer) {
    // Declared before the request and so destroyed after it, as are the headers: the request holds
    // pointers to both.
    Response response{.buffer = buffer};
    const HeaderList headers = headersOf(post);
    const Request request(curl_easy_init());
    response.request = request.get();
    setPolicy(request.get(), state_->authorityFile);
    setPost(request.get(), post, headers);
    setReceiver(request.get(), response);

    if (curl_multi_add_handle(state_->pool.get(), request.get()) != CURLM_OK) {
        return {.failure = HttpFailure::noAnswer};
    }
    const std::optional<CURLcode> result = perform(state_->pool.get(), state_->cancelled);
    // The request must leave the pool before its handle is freed. Its connection can stay behind
    // for the next post.
    curl_multi_remove_handle(state_->pool.get(), request.get());
    return result ? answerOf(*result, response) : HttpAnswer{.failure = HttpFailure::cancelled};
}

void HttpClient::cancel() {
    // Set before the wakeup, so that the loop finds it true when the wait ends.
    state_->cancelled = true;
    curl_multi_wakeup(state_->pool.get());
}

void HttpClient::resume() {
    state_->cancelled = false;
}

} // namespace kestrovane
