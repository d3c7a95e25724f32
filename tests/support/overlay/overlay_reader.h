#pragma once

#include "assets/colours.h"
#include "base/canvas.h"
#include "renderer/view.h"

#include <optional>
#include <string>
#include <vector>

// Reads an overlay as a player would, so that tests speak of words and buttons and not of coordinates.

namespace kestrovane {

struct ShownPanel {
    Rect box;
    Rgb colour = 0;
    std::size_t index = 0; ///< In the overlay.
};

struct ShownText {
    std::string words; ///< With every run of spaces as one space.
    Rect box;          ///< From the top of its capitals to its baseline.
    Rgb colour = 0;
    std::optional<ShownPanel> panel; ///< The topmost one behind its middle.
};

Rgb colourOf(const UiInstance& instance);

/// In the order in which they are drawn.
std::vector<ShownText> readTexts(std::span<const UiInstance> overlay);

/// The topmost text that reads `words`.
std::optional<ShownText> findText(std::span<const UiInstance> overlay, std::string_view words);

/// The topmost panel at `point`.
std::optional<ShownPanel> findPanel(std::span<const UiInstance> overlay, Point point);

} // namespace kestrovane
