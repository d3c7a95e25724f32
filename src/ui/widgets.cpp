/*
 * Reduces the interface's building blocks to three primitives: a rounded rectangle, a line and a
 * run of text. What an instance's `rect` holds depends on its `kind`, a corner and a size for the
 * rectangle but two end points for the line. Calls paint in order, so a button lays its panel
 * before its label.
 */
#include "ui/widgets.h"

#include "ui/text/draw_text.h"

namespace kestrovane {

void panel(UiList& list, const Rect& box, float radius, Colour colour) {
    pushUiInstance(list, {.rect = {box.x, box.y, box.width, box.height},
                          .extra = glm::vec4(radius),
                          .fill = colour.lanes(),
                          .kind = UiKind::roundedRect});
}

void dot(UiList& list, Point topLeft, float diameter, Colour colour) {
    panel(list, {topLeft.x, topLeft.y, diameter, diameter}, diameter / 2, colour);
}

void dim(UiList& list, Colour colour) {
    panel(list, wholeCanvas, 0, colour);
}

void stroke(UiList& list, Point from, Point to, float width, Colour colour) {
    pushUiInstance(list, {.rect = {from.x, from.y, to.x, to.y},
                          .fill = colour.lanes(),
                          .style = {width, 0, 0, 0},
                          .kind = UiKind::line});
}

void label(UiList& list, std::string_view text, const Lettering& lettering) {
    // Binds by position, so this list must follow the order of the fields in `Lettering`.
    const auto& [x, y, size, colour, align, weight, tracking] = lettering;
    drawText(list, text, {x, y}, {size, weight, tracking}, colour, align);
}

void caption(UiList& list, std::string_view text, Point at, Colour colour) {
    label(list, text, {.x = at.x, .y = at.y, .size = 14, .colour = colour, .tracking = 1.8F});
}

// The label's cell is 24 high and starts 15 above the centre, so in a box from y = 100 to 140 it
// spans 105 to 129. Hovering is judged by the list's own `pointer`.
void button(UiList& list, const Rect& box, std::string_view text, const ButtonLook& look) {
    const Point centre = box.centre();
    panel(list, box, buttonRadius, list.hovers(box) ? look.hoveredFill : look.fill);
    label(list, text, {.x = centre.x, .y = centre.y - 15, .size = 24, .colour = look.text, .align = Align::centre});
}

// From a foot at (100, 80) the stripes start at x = 100, 116 and 132, and each ends 14 to the
// right and 32 higher. `foot` is a copy, so moving it leaves the caller's point alone.
void logoStripes(UiList& list, Point foot) {
    for (const Rgb colour : {uiCoral, uiGold, uiAccent}) {
        stroke(list, foot, {foot.x + 14, foot.y - 32}, 10, colour);
        foot.x += 16;
    }
}

} // namespace kestrovane
