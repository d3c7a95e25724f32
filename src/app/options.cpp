/*
 * Turns the command line into `Options`, or into nothing when it cannot be used. Arguments are
 * applied in order, so of two that set the same option the later wins. The server origin starts as
 * the caller's and is checked only at the end, so a `--server` can replace a bad default.
 */
#include "app/options.h"

#include "base/phone_port.h"
#include "online/invite.h"
#include "online/origin.h"
#include "platform/log.h"

namespace kestrovane {
namespace {

/// With the program name, and without the values of --join and --server.
constexpr std::size_t maxArguments = 32;

// An argument that matches nothing here is passed over without an error.
void applyFlag(Options& options, std::string_view argument) {
    if (argument == "--lan") {
        options.lanMode = true;
    } else if (argument == "--windowed" || argument == "--fullscreen") {
        options.fullScreen = argument == "--fullscreen";
    } else if (argument == "--smoke") {
        options.smokeMode = true;
    } else if (argument == "--capture") {
        // Capturing saves the smoke scenes, so it turns the smoke test on as well.
        options.smokeMode = options.capture = true;
    } else if (argument == "--help") {
        options.help = true;
    } else if (argument.starts_with(appLinkPrefix)) {
        options.joinText = argument;
    }
}

// Shortens the caller's span by one. The span must not be empty, and the result points into the
// caller's string.
std::string_view takeFirst(std::span<const std::string>& arguments) {
    const std::string_view first = arguments.front();
    arguments = arguments.subspan(1);
    return first;
}

/// Applies what follows the program name. False when that is too much, or a value is missing.
bool applyArguments(Options& options, std::span<const std::string> arguments) {
    // The program name is the 1. An option and its value count once, so `--lan --join X` comes to
    // 3.
    std::size_t counted = 1;
    for (; !arguments.empty(); ++counted) {
        const std::string_view argument = takeFirst(arguments);
        if (argument != "--join" && argument != "--server") {
            applyFlag(options, argument);
        } else if (arguments.empty()) {
            // The option came last, with no value after it. Otherwise the next argument is the
            // value, even if it looks like a flag.
            return false;
        } else if (argument == "--join") {
            options.joinText = takeFirst(arguments);
        } else {
            options.serverOrigin = takeFirst(arguments);
        }
    }
    return counted <= maxArguments;
}

void logBadServerOrigin() {
    logError("Use an HTTPS server origin without a path.");
}

} // namespace

std::optional<Options> readOptions(std::span<const std::string> arguments, std::string_view origin) {
    Options options{.serverOrigin = origin};
    // Without even a program name there would be nothing for `subspan(1)` to skip.
    if (arguments.empty() || !applyArguments(options, arguments.subspan(1))) {
        return std::nullopt;
    }
    const std::optional<std::string_view> accepted = parseServerOrigin(options.serverOrigin);
    // A bad origin stops the launch even when no online race was asked for.
    if (!accepted) {
        logBadServerOrigin();
        return std::nullopt;
    }
    options.serverOrigin = *accepted;
    return options;
}

void printUsage() {
    printLine(Stream::output,
              "Kestrovane [--windowed | --fullscreen] [--smoke] [--capture] [--lan]\n"
              "--join CODE_OR_LINK joins an online race using the configured server.\n"
              "--server HTTPS_ORIGIN overrides KESTROVANE_SERVER for this launch.\n"
              "Press L or LB from the title screen to create or join an online room.\n"
              "--lan enables phone controllers on port {} for trusted local networks.\n"
              "--smoke renders nine scenes. --capture also saves kestrovane-01.ppm through kestrovane-09.ppm.",
              phonePort);
}

} // namespace kestrovane
