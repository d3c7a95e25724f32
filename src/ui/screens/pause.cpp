/*
 * Dims the picture and paints the pause menu; each button names its key in its text, and steps of
 * 70 between boxes 59 high leave gaps of 11.
 */
#include "ui/screens/screens.h"
#include "ui/widgets.h"

namespace kestrovane {

void drawPauseScreen(UiList& list) {
    dim(list, translucent(0x00182c, 127));
    panel(list, {375, 193, 530, 435}, 22, panelNavy);
    label(list, "PAUSED", {.x = 640, .y = 231, .size = 45, .align = Align::centre});
    button(list, {415, 318, 450, 59}, "A    Resume", primaryButton);
    button(list, {415, 388, 450, 59}, "X    Restart race", secondaryButton);
    button(list, {415, 458, 450, 59}, "View    How to play", secondaryButton);
    button(list, {415, 528, 450, 59}, "Y    River select", secondaryButton);
}

} // namespace kestrovane
