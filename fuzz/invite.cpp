#include "online/invite.h"

#include "online/origin.h"

#include <cstdlib>

using namespace kestrovane;

// The text is tried as an invite and as an origin. A link made of whatever is accepted must read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view origin = parseServerOrigin(text).value_or("https://rooms.example");
    const RoomCode code = parseInvite(origin, text).value_or(RoomCode{'K', '7', 'M', 'P', '2', 'X'});
    if (parseInvite(origin, buildInviteLink(origin, code)) != code) {
        std::abort();
    }
    return 0;
}
