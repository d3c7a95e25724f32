#pragma once

#include "ui/palette.h"
#include "ui/text/style.h"
#include "ui/ui_list.h"

#include <string_view>

// What every screen is made of, in canvas pixels.

namespace kestrovane {

/// How and where a text is written; `y` is the top of its cells.
struct Lettering {
    float x = 0;
    float y = 0;
    std::int16_t size = 0;
    Colour colour = uiInk;
    Align align = Align::left;
    Weight weight = Weight::bold;
    float tracking = 0;
};

struct ButtonLook {
    Colour fill;
    Colour hoveredFill;
    Colour text;
};
constexpr ButtonLook primaryButton{uiGold, uiInk, panelNavy};
constexpr ButtonLook secondaryButton{uiButton, uiButtonHover, uiInk};
constexpr float buttonRadius = 12;

void panel(UiList& list, const Rect& box, float radius, Colour colour);

/// A disc within the square that has this corner and side.
void dot(UiList& list, Point topLeft, float diameter, Colour colour);

/// Darkens all that was drawn before, on the whole canvas.
void dim(UiList& list, Colour colour);

/// A line with round ends.
void stroke(UiList& list, Point from, Point to, float width, Colour colour);

void label(UiList& list, std::string_view text, const Lettering& lettering);

/// The small spaced capitals above a column or a setting.
void caption(UiList& list, std::string_view text, Point at, Colour colour);

void button(UiList& list, const Rect& box, std::string_view text, const ButtonLook& look);

/// The three slanted stripes of the logo, from the foot of the first.
void logoStripes(UiList& list, Point foot);

} // namespace kestrovane
