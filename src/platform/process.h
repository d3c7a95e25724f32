#pragma once

#include "base/fixed_text.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// What the process was started with. Every text is UTF-8, on every system.

namespace kestrovane {

/// The command line, program name first, from what `main` was given. Empty when it cannot be read.
std::vector<std::string> commandLineArguments(int count, char** arguments);

/// A path or a variable's value. A longer one is cut off, which its `error` tells.
using SystemText = FixedText<4095>;

/// Nothing when the variable does not exist; an empty value is a value.
std::optional<SystemText> environmentVariable(const char* name);

std::uint32_t processId();

/// Whether standard error is a terminal that understands colour sequences. A Windows console is switched to them.
bool errorStreamShowsColour();

/// The C library's own lock on a stream, which every other writer takes too.
void lockStream(std::FILE* stream);
void unlockStream(std::FILE* stream);

} // namespace kestrovane
