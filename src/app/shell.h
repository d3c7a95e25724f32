#pragma once

#include "app/options.h"

namespace kestrovane {

/// The program's whole life: opens the window, runs the game or the smoke test in it, and releases everything. False
/// comes after a line on standard error. Once per process.
bool runPlatform(const Options& options);

} // namespace kestrovane
