#include "platform/windows/wide_text.h"

#include <windows.h>

namespace kestrovane {

std::wstring toWide(std::string_view utf8) {
    const auto convert = [&](wchar_t* into, int room) {
        return MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), into, room);
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string toUtf8(std::wstring_view wide) {
    const auto convert = [&](char* into, int room) {
        return WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), into, room, nullptr,
                                   nullptr);
    };
    std::string utf8(convert(nullptr, 0), '\0');
    convert(utf8.data(), static_cast<int>(utf8.size()));
    return utf8;
}

} // namespace kestrovane
