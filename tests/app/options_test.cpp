/*
 * Feeds command lines to readOptions and checks the options that come back. The tests go through
 * read, which puts a program name in front and owns the strings. The tables pin down how arguments
 * interact: which of two rivals wins, which option swallows the argument after it, and which
 * spellings are ignored.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrovane {
namespace {

// The fallback origin, expected back when no --server is given.
constexpr std::string_view origin = "https://a.test";

/// What the game makes of the arguments that follow its name. The options point into them, so they are kept until
/// the next call.
std::optional<Options> read(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "kestrovane");
    static std::vector<std::string> kept;
    kept = std::move(arguments);
    return readOptions(kept, origin);
}

// The argument after --join is its value whatever it looks like, so "--lan" there does not turn
// LAN mode on. A link counts only in lower case and with its query. The later of a link and a
// --join wins, and an empty value is still a value, unlike nullopt.
TEST(Options, AJoinTextIsTheValueOfJoinOrALinkOfTheGame) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string_view> joinText;
        bool lanMode;
    } cases[] = {
        {{}, std::nullopt, false},
        {{"--lan"}, std::nullopt, true},
        {{"--join", "--lan"}, "--lan", false},
        {{"kestrovane://join?room=KV2345"}, "kestrovane://join?room=KV2345", false},
        {{"Kestrovane://join?room=KV2345", "kestrovane://join"}, std::nullopt, false},
        {{"--join", "KV2345", "--lan", "kestrovane://join?&room=AB"}, "kestrovane://join?&room=AB", true},
        {{"kestrovane://join?room=AB", "--join", ""}, "", false},
    };
    for (const auto& [arguments, joinText, lanMode] : cases) {
        const std::optional<Options> options = read(arguments);
        ASSERT_TRUE(options) << arguments.size();
        EXPECT_EQ(options->joinText, joinText) << arguments.size();
        EXPECT_EQ(options->lanMode, lanMode) << arguments.size();
    }
}

// Options are matched exactly, so "--FULLSCREEN" and "--smoke=1" change nothing. In the last case
// --join takes "--capture" as its value.
TEST(Options, TheLastWindowModeWinsAndCaptureIsASmokeTest) {
    const struct {
        std::vector<std::string> arguments;
        bool fullScreen;
        bool smokeMode;
        bool capture;
    } cases[] = {
        {{"--fullscreen", "--windowed"}, false, false, false},
        {{"--windowed", "--fullscreen", "--FULLSCREEN"}, true, false, false},
        {{"--capture"}, false, true, true},
        {{"--smoke", "--smoke=1"}, false, true, false},
        {{"--join", "--capture", "--server", "https://b.test"}, false, false, false},
    };
    for (const auto& [arguments, fullScreen, smokeMode, capture] : cases) {
        const std::optional<Options> options = read(arguments);
        ASSERT_TRUE(options) << arguments.size();
        // The label needs at least one argument in each case. The table of join texts has an empty
        // case and so prints the size instead.
        EXPECT_EQ(options->fullScreen, fullScreen) << arguments.front();
        EXPECT_EQ(options->smokeMode, smokeMode) << arguments.front();
        EXPECT_EQ(options->capture, capture) << arguments.front();
        EXPECT_FALSE(options->help);
    }
}

TEST(Options, TheOriginIsTheLastOneNamedWithoutItsSlash) {
    EXPECT_EQ(read({})->serverOrigin, origin);
    EXPECT_EQ(read({"--server", "https://b.test", "--server", "http://localhost:8080/"})->serverOrigin,
              "http://localhost:8080");
}

} // namespace
} // namespace kestrovane
