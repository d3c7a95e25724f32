#pragma once

namespace kestrovane {

/// How many font units further right `right` stands when it follows `left`; 0 for most pairs.
int kerningUnits(char32_t left, char32_t right);

} // namespace kestrovane
