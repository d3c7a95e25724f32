#pragma once

namespace kestrovane {

/// For the few expectations that differ between the systems. The Windows build's tests run under Wine.
constexpr bool windowsBuild = KESTROVANE_WINDOWS_BUILD;

} // namespace kestrovane
