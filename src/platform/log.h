#pragma once

#include "base/fixed_text.h"

// Each function writes one whole line and flushes it, so lines from different threads never mix.

namespace kestrovane {

enum class Stream { output, error };

/// A longer line is cut off.
using LogLine = FixedText<2047>;

/// Writes `text` and a line break.
void writeLine(Stream stream, std::string_view text);

/// `printLine(Stream::output, "Saved {}", name)`
template <typename... Values>
void printLine(Stream stream, fmt::format_string<Values...> format, Values&&... values) {
    writeLine(stream, LogLine(format, std::forward<Values>(values)...));
}

enum class LogLevel { error, warning };

/// Writes "error: " or "warning: " and the message to standard error. The level is coloured on a terminal;
/// NO_COLOR turns that off, else CLICOLOR_FORCE turns it on.
void writeLogLine(LogLevel level, std::string_view message);

template <typename... Values>
void logError(fmt::format_string<Values...> format, Values&&... values) {
    writeLogLine(LogLevel::error, LogLine(format, std::forward<Values>(values)...));
}

template <typename... Values>
void logWarning(fmt::format_string<Values...> format, Values&&... values) {
    writeLogLine(LogLevel::warning, LogLine(format, std::forward<Values>(values)...));
}

} // namespace kestrovane
