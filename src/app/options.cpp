#include "app/options.h"

#include "base/phone_port.h"
#include "online/invite.h"
#include "online/origin.h"
#include "platform/log.h"

namespace kestrovane {
namespace {

/// With the program name, and without the values of --join and --server.
constexpr std::size_t maxArguments = 32;

void applyFlag(Options& options, std::string_view argument) {
    if (argument == "--lan") {
        options.lanMode = true;
    } else if (argument == "--windowed" || argument == "--fullscreen") {
        options.fullScreen = argument == "--fullscreen";
    } else if (argument == "--smoke") {
        options.smoke = true;
    } else if (argument == "--capture") {
        options.smoke = options.capture = true;
    } else if (argument == "--help") {
        options.help = true;
    } else if (argument.starts_with(appLinkPrefix)) {
        options.joinText = argument;
    }
}

bool applyArguments(Options& options, std::span<const std::string> arguments) {
    std::size_t counted = 1;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool takesValue = argument == "--join" || argument == "--server";
        if (++counted > maxArguments || (takesValue && ++i == arguments.size())) {
            return false;
        }
        if (argument == "--join") {
            options.joinText = arguments[i];
        } else if (argument == "--server") {
            options.serverOrigin = arguments[i];
        } else {
            applyFlag(options, argument);
        }
    }
    return true;
}

void logBadServerOrigin() {
    logError("Use an HTTPS server origin without a path.");
}

} // namespace

std::optional<Options> readOptions(std::span<const std::string> arguments, std::string_view origin) {
    Options options{.serverOrigin = origin};
    if (arguments.empty() || !applyArguments(options, arguments)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> accepted = parseServerOrigin(options.serverOrigin);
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
