/*
 * Writes log lines to standard output or error, each under a stream lock. writeLogLine adds the
 * level and optional colour, then goes through printLine to writeLine.
 */
#include "platform/log.h"

#include "platform/process.h"

#include <cstdio>

namespace kestrovane {
namespace {

bool logsInColour() {
    if (environmentVariable("NO_COLOR")) {
        return false;
    }
    // Asked first even when colour is forced, because the question is what switches a Windows console to it.
    return errorStreamShowsColour() || environmentVariable("CLICOLOR_FORCE");
}

} // namespace

void writeLine(Stream stream, std::string_view text) {
    std::FILE* const file = stream == Stream::output ? stdout : stderr;
    // The lock spans the text, the line break and the flush, as another thread could otherwise
    // write between these calls.
    lockStream(file);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
    unlockStream(file);
}

void writeLogLine(LogLevel level, std::string_view message) {
    constexpr std::string_view boldRed = "\x1b[1;31m";
    constexpr std::string_view boldYellow = "\x1b[1;33m";
    constexpr std::string_view boldDim = "\x1b[1;2m";
    constexpr std::string_view plain = "\x1b[0m";

    const std::string_view word = level == LogLevel::error ? "error" : "warning";
    const std::string_view colour = level == LogLevel::error ? boldRed : boldYellow;
    // The level and colour codes count towards LogLine's limit, so a message that already fills
    // 2047 characters loses its end here.
    if (logsInColour()) {
        printLine(Stream::error, "{}{}{}{}: {}{}", colour, word, plain, boldDim, plain, message);
    } else {
        printLine(Stream::error, "{}: {}", word, message);
    }
}

} // namespace kestrovane
