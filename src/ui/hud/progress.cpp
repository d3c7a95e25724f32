/*
 * Draws the clock, the distance left and the course bar in the top right corner, and for a short
 * while a card for a gate just passed. The cards need no timer of their own: drawProgress compares
 * the race clock with the boat's stored split times, where 0 stands for a gate not yet reached.
 */
#include "base/maths.h"
#include "ui/hud/parts.h"

namespace kestrovane {
namespace {

using enum Align;

constexpr float gateShownSeconds = 2.45F;

void drawClock(UiList& list, const Hud& hud) {
    const RaceBlock& race = hud.state.race;
    const float x = hudRight(hud) - 125;
    // A finished boat's clock stands at its finish time, while the race clock may run on for the
    // others.
    label(list, formatRaceTime(hud.boat.finished() ? hud.boat.finishTime : race.raceClock),
          {.x = x, .y = 27, .size = 36, .align = centre});
    // Held at zero for a boat that has run past the line.
    label(list, formatNumber(std::max(race.course.length - hud.boat.distance, 0.0F)).append(" m left"),
          {.x = x, .y = 66, .size = 23, .colour = uiAccent, .align = centre});
}

void drawCourseBar(UiList& list, const Hud& hud) {
    constexpr float width = 220;
    const Course& course = hud.state.race.course;
    const float start = hudRight(hud) - 235;
    // Halfway down the course this is 110. The clamp keeps the bar and its dot on the track past
    // the finish.
    const float covered = width * clamp01(hud.boat.distance / course.length);
    panel(list, {start, 101, width, 8}, 4, 0x365869);
    if (covered > 0) {
        panel(list, {start, 101, covered, 8}, 4, uiAccent);
    }
    for (const float gate : course.splitDistance) {
        const Rgb colour = gate > hud.boat.distance ? uiInk : uiAccent;
        // Less 2, half the tick's width, to centre it on the gate. A gate exactly at the boat's
        // distance already counts as passed.
        panel(list, {start + width * gate / course.length - 2, 98, 4, 14}, 1, colour);
    }
    dot(list, {start + covered - 7, 98}, 14, uiInk);
    dot(list, {start + covered - 5, 100}, 10, hud.seatColour());
}

// Starts from the boat's own time and looks for a smaller one among boats that have passed. `best`
// is a copy of one of those times, so comparing for equality is exact, and a tie also reads as
// first. A time of 31.5 against 31.25 gives "+0.25s to leader".
TextLine gateVerdict(const Boats& boats, std::size_t gate, float time) {
    float best = time;
    for (const Boat& boat : boats) {
        if (boat.splitTime[gate] > 0) {
            best = std::min(best, boat.splitTime[gate]);
        }
    }
    return time == best ? TextLine("FIRST THROUGH") : TextLine("+{}s to leader", formatNumber(time - best, 2).view());
}

void drawGate(UiList& list, const Hud& hud, std::size_t gate) {
    const float time = hud.boat.splitTime[gate];
    panel(list, {hudRight(hud) - 250, 129, 250, 69}, 9, glassNavy);
    label(list, TextLine("GATE {}", gate + 1), {.x = hudRight(hud) - 236, .y = 137, .size = 20, .colour = uiAccent});
    label(list, formatRaceTime(time),
          {.x = hudRight(hud) - 14, .y = 135, .size = 23, .align = right, .weight = Weight::medium});
    label(list, gateVerdict(hud.state.race.boats, gate, time),
          {.x = hudRight(hud) - 125, .y = 163, .size = 21, .colour = uiGold, .align = centre});
}

} // namespace

void drawProgress(UiList& list, const Hud& hud) {
    panel(list, {hudRight(hud) - 250, 22, 250, 101}, 11, panelNavy);
    drawClock(list, hud);
    drawCourseBar(list, hud);
    for (std::size_t gate = 0; gate < splitCount; ++gate) {
        const float time = hud.boat.splitTime[gate];
        // Each card takes the same spot, so if two gates were passed within this time the later
        // one covers the earlier.
        if (time != 0 && hud.state.race.raceClock - time < gateShownSeconds) {
            drawGate(list, hud, gate);
        }
    }
}

} // namespace kestrovane
