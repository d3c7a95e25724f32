/*
 * Turns keys, pads, phones and latched presses into one set of controls per player. Sampling reads
 * what is held at that moment, adds up each player's sources and limits the sums at the end. The
 * latch functions record new surge and item presses in `pendingPresses` during a race, so a tap
 * that begins and ends between two samples still counts. Sampling reads those presses but does not
 * clear them.
 */
#include "game/controls.h"

#include "base/maths.h"
#include "game/input_word.h"
#include "game/race_maths.h"
#include "game/views.h"

namespace kestrovane {
namespace {

struct PlayerKeys {
    Key left, right, forward, back, surge, use, otherUse;
};

// Row order is player order. A player with a single item key has it in both `use` and `otherUse`,
// which spares the readers a special case.
constexpr PerBoat<PlayerKeys> playerKeys{{
    {Key::a, Key::d, Key::w, Key::s, Key::space, Key::e, Key::e},
    {Key::left, Key::right, Key::up, Key::down, Key::shift, Key::ctrl, Key::period},
    {Key::j, Key::l, Key::i, Key::k, Key::o, Key::u, Key::u},
    {Key::keypad4, Key::keypad6, Key::keypad8, Key::keypad5, Key::keypad0, Key::keypadPeriod, Key::keypadPeriod},
}};

constexpr PadButton surgeButton = PadButton::a;
constexpr PadButton useButton = PadButton::x;

float axisOf(bool negative, bool positive) {
    return static_cast<float>(positive) - static_cast<float>(negative);
}

BoatInput keyboardInput(const GameState& state, const PlayerKeys& keys) {
    const auto held = [&state](Key key) { return state.keyDown[indexOf(key)]; };
    return {
        .stickX = axisOf(held(keys.left), held(keys.right)),
        .stickY = axisOf(held(keys.forward), held(keys.back)),
        .surge = held(keys.surge),
        .useItem = held(keys.use) || held(keys.otherUse),
    };
}

/// Cuts a round dead zone out of a stick and stretches the rest, so that it still runs smoothly from 0 to 1.
Point outsideDeadZone(Point stick) {
    const float deflection = std::sqrt(squared(stick.x) + squared(stick.y));
    if (deflection <= 0.18F) {
        return {};
    }
    // Scales both axes alike, so the direction stays. A deflection of 0.59 gets (0.59 - 0.18) /
    // (0.59 * 0.82), about 0.85, and comes out as 0.5. The early return above also keeps a centred
    // stick from dividing by 0.
    const float scale = (std::min(deflection, 1.0F) - 0.18F) / (deflection * 0.82F);
    return {stick.x * scale, stick.y * scale};
}

BoatInput padInput(const PadState& pad) {
    const auto held = [&pad](PadButton button) { return pad.button[indexOf(button)]; };
    const Point stick = outsideDeadZone({pad.axis[indexOf(PadAxis::leftX)], pad.axis[indexOf(PadAxis::leftY)]});
    // Negative readings count as no throttle. It is subtracted from `stickY` below because forward
    // is negative there.
    const float throttle = std::max(pad.axis[indexOf(PadAxis::rightTrigger)], 0.0F);
    return {
        .stickX = axisOf(held(PadButton::dpadLeft), held(PadButton::dpadRight)) + stick.x,
        .stickY = axisOf(held(PadButton::dpadUp), held(PadButton::dpadDown)) + stick.y - throttle,
        .surge = held(surgeButton),
        .useItem = held(useButton),
    };
}

void merge(BoatInput& total, const BoatInput& source) {
    total.stickX += source.stickX;
    total.stickY += source.stickY;
    total.surge |= source.surge;
    total.useItem |= source.useItem;
}

/// The button may have been up for less than a step, so whatever remembers it as held is made to forget.
void latchSurge(GameState& state, std::size_t player) {
    if (state.net.online && player != 0) {
        return;
    }
    // Pending presses are kept by player but the surge latch by boat, so the index has to be
    // translated.
    const std::size_t boat = viewedBoat(state, player);
    state.pendingPresses[player].surge = true;
    state.race.surgeLatch[boat] = false;
    if (state.net.online) {
        state.net.inputWord[boat] &= ~surgeHeldBit;
    }
}

} // namespace

void latchPress(GameState& state, std::size_t player, const BoatInput& press) {
    // Presses made in the countdown or a menu are dropped, so they cannot fire once racing starts.
    if (state.phase != Phase::racing) {
        return;
    }
    if (press.surge) {
        latchSurge(state, player);
    }
    state.pendingPresses[player].useItem |= press.useItem;
}

Inputs sampleLocalControls(const GameState& state) {
    Inputs inputs;
    for (std::size_t player = 0; player < boatCount; ++player) {
        inputs[player] = keyboardInput(state, playerKeys[player]);
        merge(inputs[player], state.phoneControls[player]);
        merge(inputs[player], state.pendingPresses[player]);
    }
    for (std::size_t slot = 0; slot < padSlotCount; ++slot) {
        merge(inputs[padPlayer(state.setup, slot)], padInput(state.pads[slot]));
    }
    // Limits only the finished sums. With keyboard +1, phone +1 and pad -1 the result is 1,
    // whereas limiting after each merge would give 0.
    for (BoatInput& input : inputs) {
        input.stickX = clamp(input.stickX, -1, 1);
        input.stickY = clamp(input.stickY, -1, 1);
    }
    return inputs;
}

std::size_t padPlayer(const LocalSetup& setup, std::size_t slot) {
    const bool shifted = setup.firstPadDrivesP2 && setup.players >= 2;
    // Pads 0, 1, 2 and 3 then drive players 1, 2, 3 and 0, so no two share a player. The result
    // indexes per-player arrays, so `slot` must be below `boatCount`.
    return shifted ? (slot + 1) % boatCount : slot;
}

void latchKeyPress(GameState& state, Key key) {
    for (std::size_t player = 0; player < boatCount; ++player) {
        const PlayerKeys& keys = playerKeys[player];
        latchPress(state, player, {.surge = key == keys.surge, .useItem = key == keys.use || key == keys.otherUse});
    }
}

void latchPadPress(GameState& state, std::size_t player, PadButton button) {
    latchPress(state, player, {.surge = button == surgeButton, .useItem = button == useButton});
}

} // namespace kestrovane
