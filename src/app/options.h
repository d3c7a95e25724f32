#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrovane {

/// What the command line and the environment ask for. The texts point into storage that lasts as long as the game.
struct Options {
    std::string_view serverOrigin;
    std::optional<std::string_view> joinText; ///< A room code or an invite link, unchecked.
    bool lanMode = false;
    bool fullScreen = false;
    bool smokeMode = false;
    bool capture = false;
    bool help = false;
};

/// Reads the arguments, program name first; `origin` is the room server unless one of them names another. Unknown
/// arguments are ignored. Nothing when there are too many or a value is missing, or, after a line in the log, when the
/// origin is refused.
std::optional<Options> readOptions(std::span<const std::string> arguments, std::string_view origin);

void printUsage();

} // namespace kestrovane
