#pragma once

#include "ui/palette.h"
#include "ui/text/style.h"
#include "ui/ui_list.h"

#include <string_view>

namespace kestrovane {

/// Appends a line of UTF-8 with the top of its cells at `at.y`. A full list or atlas becomes the list's error, and a
/// list with an error takes no more text.
void drawText(UiList& list, std::string_view text, Point at, const TextStyle& style, Colour colour, Align align);

} // namespace kestrovane
