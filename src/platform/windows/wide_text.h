#pragma once

#include <string>
#include <string_view>

// Windows' narrow functions speak the user's code page, so text crosses into the system as UTF-16.

namespace kestrovane {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

} // namespace kestrovane
