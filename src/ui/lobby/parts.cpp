/*
 * Draws the widgets that the lobby's screens share. Both kinds of button end in one painter; they
 * differ in where the box comes from and in whether the session's cursor can mark them as
 * selected.
 */
#include "ui/lobby/parts.h"

namespace kestrovane {
namespace {

void lobbyButton(UiList& list, const Rect& box, std::string_view text, std::int16_t size, bool selected) {
    const bool hovered = list.hovers(box);
    const Rgb restingFill = selected ? uiGold : uiButton;
    // Hovering beats selection for the fill, but both need dark ink because both fills are light.
    const Rgb ink = hovered || selected ? uiNavy : uiInk;
    const auto [x, y] = box.centre();
    panel(list, box, buttonRadius, hovered ? uiInk : restingFill);
    // `y` is the top of the text, so it starts 0.63 sizes above the centre: size 27 in a box
    // centred on 391 starts at about 374.
    label(list, text, {.x = x, .y = y - 0.63F * size, .size = size, .colour = ink, .align = Align::centre});
}

} // namespace

void pointerButton(UiList& list, const Rect& box, std::string_view text, std::int16_t size) {
    lobbyButton(list, box, text, size, false);
}

void cursorButton(UiList& list, const Lobby& lobby, std::size_t button, std::string_view text, std::int16_t size) {
    lobbyButton(list, lobbyButtonRect(lobby.session.lobbyScreen, button), text, size, lobby.session.cursor == button);
}

void statusLine(UiList& list, const Lobby& lobby, std::string_view hint, Point at, Align align) {
    const bool quiet = lobby.status.empty();
    label(list, quiet ? hint : lobby.status,
          {.x = at.x, .y = at.y, .size = 19, .colour = quiet ? uiMuted : uiGold, .align = align});
}

} // namespace kestrovane
