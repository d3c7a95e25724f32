#pragma once

#include "phone/http/response.h"
#include "phone/hub.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrovane {

/// Answers one whole request, on the server's thread:
///
///     GET /        the paddle page
///     GET /state   the race, as JSON in `scratch`
///     POST /pad    takes a phone's controls and answers as /state does, or 409 when another phone has the seat
Response handlePhoneRequest(PhoneHub& hub, std::string_view request, std::span<char> scratch, std::int64_t nowMs);

} // namespace kestrovane
