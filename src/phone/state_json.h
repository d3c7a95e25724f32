#pragma once

#include "base/result.h"
#include "phone/hub.h"

#include <span>
#include <string_view>

namespace kestrovane {

/// Writes {"phase", "busy", "race"} into `scratch` and returns a view of it, or `NoSpaceLeft`.
Result<std::string_view> writeStateJson(const PhoneState& state, std::span<char> scratch);

} // namespace kestrovane
