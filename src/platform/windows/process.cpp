#include "platform/process.h"

#include "platform/windows/wide_text.h"

#include <windows.h>

#include <shellapi.h>

namespace kestrovane {

// What `main` was given has been through the user's code page, and lost every character that is not in it.
std::vector<std::string> commandLineArguments(int /*count*/, char** /*arguments*/) {
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide && i < count; ++i) {
        arguments.push_back(toUtf8(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

std::optional<SystemText> environmentVariable(const char* name) {
    const std::wstring wideName = toWide(name);
    // The room needed counts the terminator, so it is 0 only for a variable that does not exist.
    const DWORD room = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (room == 0) {
        return std::nullopt;
    }
    std::wstring value(room, L'\0');
    value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), room));
    return SystemText("{}", toUtf8(value));
}

std::uint32_t processId() {
    return GetCurrentProcessId();
}

bool errorStreamShowsColour() {
    HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    return GetConsoleMode(console, &mode) && SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

void lockStream(std::FILE* stream) {
    _lock_file(stream);
}

void unlockStream(std::FILE* stream) {
    _unlock_file(stream);
}

} // namespace kestrovane
