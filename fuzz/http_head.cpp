#include "phone/http/framing.h"
#include "phone/http/request_head.h"

#include <cstdlib>

using namespace kestrovane;

namespace {

bool isUnambiguous(const RequestHead& head) {
    const auto isSound = [](const HeaderField& field) { return isHeaderToken(field.name) && isFieldText(field.value); };
    return !(head.chunked && head.contentLength) && std::ranges::all_of(head.fields(), isSound) &&
           std::ranges::all_of(head.target, isVisibleAscii) && std::ranges::all_of(head.authority, isVisibleAscii);
}

} // namespace

// A head that is accepted holds nothing ambiguous, and ends just where the search for its end says it does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    HeadEndFinder finder;
    const bool found = findHeadEnd(finder, bytes);
    const Result<RequestHead> head = parseRequestHead(bytes);
    if (head ? !found || finder.nextIndex != head->headLength || !isUnambiguous(*head)
             : found && head.error() == ErrorCode::Incomplete) {
        std::abort();
    }
    return 0;
}
