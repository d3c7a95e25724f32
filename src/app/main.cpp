/*
 * Reads the options, taking the server from the environment or else the built-in origin, and exits
 * with 1 if they are rejected or the platform fails.
 */
#include "app/options.h"
#include "app/shell.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    using namespace kestrovane;
    const std::vector<std::string> arguments = commandLineArguments(argc, argv);
    const std::optional<SystemText> server = environmentVariable("KESTROVANE_SERVER");
    const std::optional<Options> options = readOptions(arguments, server ? server->view() : KESTROVANE_DEFAULT_ORIGIN);
    return options && runPlatform(*options) ? 0 : 1;
}
