#pragma once

#include "baker/baked.h"

namespace kestrovane::baker {

/// The tables of assets/font.h from the file of DejaVu Sans Bold. Refuses a font that would set text differently.
Baked bakeFont(const std::string& path);

} // namespace kestrovane::baker
