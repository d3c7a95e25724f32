#pragma once

#include <string>

namespace kestrovane::baker {

/// The outcome of baking one asset: C++ source that defines its tables, or why it cannot be made.
struct Baked {
    std::string source;
    std::string refusal; ///< Empty on success.
};

} // namespace kestrovane::baker
