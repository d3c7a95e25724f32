/*
 * Captures standard error to check how log lines are coloured and that threads do not mix them.
 * Each colour case sets two environment variables before logging, so the choice has to follow
 * their current values.
 */
#include "platform/log.h"
#include "support/system/environment.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

namespace kestrovane {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(Log, AFileGetsColourOnlyWhenItIsForcedAndNotForbidden) {
    constexpr std::string_view plain = "error: no port 8186\nwarning: slow\n";
    constexpr std::string_view coloured = "\x1b[1;31merror\x1b[0m\x1b[1;2m: \x1b[0mno port 8186\n"
                                          "\x1b[1;33mwarning\x1b[0m\x1b[1;2m: \x1b[0mslow\n";
    // Being set is what counts, not the value: an empty CLICOLOR_FORCE still forces colour. An
    // empty NO_COLOR still forbids it, and wins when both are set.
    const struct {
        const char* noColour;
        const char* forceColour;
        std::string_view lines;
    } cases[] = {{nullptr, nullptr, plain}, {nullptr, "1", coloured}, {nullptr, "", coloured}, {"", "1", plain}};

    for (const auto& [noColour, forceColour, lines] : cases) {
        const ScopedVariable forbid("NO_COLOR", noColour);
        const ScopedVariable force("CLICOLOR_FORCE", forceColour);
        CaptureStderr();
        logError("no port {}", 8186);
        logWarning("slow");
        EXPECT_EQ(GetCapturedStderr(), lines);
    }
}

TEST(Log, LinesFromSeveralThreadsStayWhole) {
    const auto chatter = [] {
        for (int i = 0; i < 500; ++i) {
            writeLine(Stream::error, "one whole line");
        }
    };
    CaptureStderr();
    {
        // The threads are joined at the end of this block, so all lines are written before the
        // captured text is taken.
        const std::jthread threads[] = {std::jthread(chatter), std::jthread(chatter), std::jthread(chatter)};
    }
    std::istringstream lines(GetCapturedStderr());
    int wholeLines = 0;
    for (std::string line; std::getline(lines, line);) {
        // Adds 1 for an exact match. Two lines run together or one torn apart count for nothing,
        // so only 3 * 500 intact lines give 1500.
        wholeLines += line == "one whole line";
    }
    EXPECT_EQ(wholeLines, 1500);
}

} // namespace
} // namespace kestrovane
