// Usage: http_probe URL [AUTHORITY_FILE]
// Posts once with the game's HTTP client and prints the outcome, for tests whose server is another program.

#include "platform/http_client.h"

#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace kestrovane;
    if (argc < 2) {
        return 2;
    }
    std::array<char, 256> buffer{};
    HttpClient client(argc > 2 ? argv[2] : "");
    const HttpAnswer answer = client.post({argv[1], "probe", "text/plain", "hello"}, buffer);
    if (answer.failure == HttpFailure::none) {
        std::printf("%d %.*s\n", answer.status, static_cast<int>(answer.body.size()), answer.body.data());
    } else {
        std::puts(answer.failure == HttpFailure::noAnswer ? "no answer" : "another failure");
    }
}
