/*
 * Answers questions about the process from its arguments, environment, id and standard error, and
 * exposes the C library's stream locks.
 */
#include "platform/process.h"

#include <unistd.h>

#include <cstdlib>

namespace kestrovane {

std::vector<std::string> commandLineArguments(int count, char** arguments) {
    return {arguments, arguments + count};
}

std::optional<SystemText> environmentVariable(const char* name) {
    const char* const value = std::getenv(name);
    if (!value) {
        return std::nullopt;
    }
    return SystemText("{}", value);
}

std::uint32_t processId() {
    return static_cast<std::uint32_t>(getpid());
}

bool errorStreamShowsColour() {
    const std::optional<SystemText> terminal = environmentVariable("TERM");
    return isatty(STDERR_FILENO) != 0 && !(terminal && terminal->view() == "dumb");
}

// The lock counts its holder's calls, so the owning thread can still print to the stream, and each
// lock needs its own unlock.
void lockStream(std::FILE* stream) {
    flockfile(stream);
}

void unlockStream(std::FILE* stream) {
    funlockfile(stream);
}

} // namespace kestrovane
