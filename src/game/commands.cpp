/*
 * Carries out menu and race commands, with keys as the common language. A pad button is first
 * translated into the key that has the wanted effect in the current phase, then takes the same
 * path as a real key. `handleCommandKey` offers the key to an open seed entry first and otherwise
 * to the handler of the current phase, which ignores keys it has no use for.
 */
#include "game/commands.h"

#include "base/random.h"
#include "game/controls.h"
#include "game/flow.h"

#include <optional>

namespace kestrovane {
namespace {

// Six digits reach 999,999, the highest seed below `seedCount`.
constexpr std::size_t seedDigits = 6;

void changeSeed(GameState& state, std::uint32_t seed) {
    state.setup.seed = seed;
    resetToTitle(state);
}

void openSeedEntry(GameState& state) {
    state.seedEntry = true;
    state.typedSeed = 0;
    state.typedDigits = 0;
}

// Typing 4 and 2 gives 4, then 42, and backspace returns to 4. Digits are counted apart from the
// value, so a typed 0 differs from nothing typed and leading zeros use up places. Enter with no
// digits, or with the seed already in use, falls through to the last branch and just closes the
// entry.
void seedEntryCommand(GameState& state, Key key) {
    if (isBetween(key, Key::digit0, Key::digit9) && state.typedDigits < seedDigits) {
        state.typedSeed = state.typedSeed * 10 + static_cast<std::uint32_t>(offsetFrom(Key::digit0, key));
        ++state.typedDigits;
    } else if (key == Key::backspace && state.typedDigits > 0) {
        state.typedSeed /= 10;
        --state.typedDigits;
    } else if (key == Key::enter && state.typedDigits > 0 && state.typedSeed != state.setup.seed) {
        changeSeed(state, state.typedSeed);
    } else if (key == Key::enter || key == Key::escape) {
        state.seedEntry = false;
    }
}

void selectRiver(GameState& state, std::size_t steps) {
    state.setup.river = riverAfter(state.setup.river, steps);
    backToRiverSelect(state);
}

void swapFirstPad(GameState& state) {
    state.setup.firstPadDrivesP2 = !state.setup.firstPadDrivesP2;
    // Asks `padPlayer` after the flip instead of reading the flag, because the flag has no effect
    // with fewer than two players. The text then still names P1, which is who the pad drives.
    state.toastText = padPlayer(state.setup, 0) == 1 ? "First pad drives P2" : "First pad drives P1";
    state.toastTimer = 2;
}

// clang-format off
void titleCommand(GameState& state, Key key) {
    using enum Key;
    LocalSetup& setup = state.setup;
    switch (key) {
    case enter: case space: startRace(state); break;
    case escape:            state.quitRequested = true; break;
    // Steps are unsigned, so one river back is done as two forward: from alpine (0), (0 + 2) % 3
    // gives canyon (2).
    case left: case a:      selectRiver(state, riverCount - 1); break;
    case right: case d:     selectRiver(state, 1); break;
    case up: case w:        setup.players = setup.players == boatCount ? 1 : setup.players + 1; break;
    case down: case s:      setup.players = setup.players == 1 ? boatCount : setup.players - 1; break;
    case digit1: case digit2: case digit3: case digit4:
                            setup.players = offsetFrom(digit0, key); break;
    case c:                 setup.cupFormat = !setup.cupFormat; break;
    case n:                 openSeedEntry(state); break;
    // The new seed follows from the old one, so the same start gives the same series. The
    // remainder keeps it within the six digits that can be typed.
    case y:                 changeSeed(state, nextRandomState(setup.seed) % seedCount); break;
    case h:                 openGuide(state); break;
    case k:                 swapFirstPad(state); break;
    default:                break;
    }
}

void pausedCommand(GameState& state, Key key) {
    using enum Key;
    switch (key) {
    case enter: case escape: case p: togglePause(state); break;
    case r:                          restartRace(state); break;
    case m:                          backToRiverSelect(state); break;
    case h:                          openGuide(state); break;
    case k:                          swapFirstPad(state); break;
    default:                         break;
    }
}
// clang-format on

void guideCommand(GameState& state, Key key) {
    if (key == Key::enter || key == Key::escape || key == Key::space || key == Key::h) {
        closeGuide(state);
    }
}

void raceCommand(GameState& state, Key key) {
    if (key == Key::escape || key == Key::p) {
        pauseRace(state);
    }
}

void resultsCommand(GameState& state, Key key) {
    if (key == Key::enter || key == Key::space) {
        startRace(state);
    } else if (key == Key::escape || key == Key::m) {
        backToRiverSelect(state);
    }
}

// The phase matters because one button can need different keys. Start becomes Escape both in a
// race, where that pauses, and in the pause menu, where that resumes, but Enter on the title and
// results screens. A button may yield a key that the phase ignores, such as X on the results
// screen, which becomes C.
std::optional<Key> commandKeyOf(PadButton button, Phase phase) {
    const bool title = phase == Phase::title;
    const bool paused = phase == Phase::paused;
    const bool results = phase == Phase::results;
    switch (button) {
    case PadButton::a: return Key::enter;
    case PadButton::b: return title ? Key::h : Key::escape;
    case PadButton::x: return paused ? Key::r : Key::c;
    case PadButton::y: return paused || results ? Key::m : Key::y;
    case PadButton::back: return title ? Key::k : Key::h;
    case PadButton::start: return title || results ? Key::enter : Key::escape;
    case PadButton::leftShoulder:
    case PadButton::dpadDown: return Key::down;
    case PadButton::rightShoulder:
    case PadButton::dpadUp: return Key::up;
    case PadButton::dpadLeft: return Key::left;
    case PadButton::dpadRight: return Key::right;
    default: return std::nullopt;
    }
}

} // namespace

void handleCommandKey(GameState& state, Key key) {
    if (state.net.online) {
        return;
    }
    // Comes before the phase switch so that typed digits go into the seed and do not set the
    // number of players.
    if (state.seedEntry) {
        seedEntryCommand(state, key);
        return;
    }
    switch (state.phase) {
    case Phase::title: titleCommand(state, key); break;
    case Phase::guide: guideCommand(state, key); break;
    case Phase::countdown:
    case Phase::racing: raceCommand(state, key); break;
    case Phase::paused: pausedCommand(state, key); break;
    case Phase::results: resultsCommand(state, key); break;
    }
}

void padButtonCommand(GameState& state, PadButton button) {
    // In a race the other buttons drive the boat, and a thumb that slips onto B must not stop it.
    if (state.underWay() && button != PadButton::start) {
        return;
    }
    if (const std::optional<Key> key = commandKeyOf(button, state.phase)) {
        handleCommandKey(state, *key);
    }
}

} // namespace kestrovane
