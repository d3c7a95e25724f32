/*
 * Carries controls from the phone hub into the game state, and the race back to the hub.
 * takePhoneControls is the inward path and writes the state seat by seat; publishToPhones is the
 * outward one and builds a single snapshot from the phase, the course and the boats. Both first
 * ask phonesOn, which needs the setup switch and a running hub together.
 */
#include "app/phones.h"

#include "base/maths.h"
#include "game/controls.h"
#include "game/ranking.h"

#include <cmath>

namespace kestrovane {
namespace {

static_assert(phoneSeatCount == boatCount);

bool phonesOn(const GameState& state, const PhoneHub& hub) {
    return state.setup.phoneEnabled && hub.running;
}

std::string_view phaseTag(Phase phase) {
    constexpr std::string_view tags[] = {"title", "guide", "countdown", "racing", "paused", "results"};
    // The phase's value is the index, so the tags must keep the order of the enumerators.
    return tags[indexOf(phase)];
}

/// The one effect that matters most to the player.
std::string_view effectName(const Boat& boat) {
    const std::pair<bool, std::string_view> effects[] = {
        {boat.stunned(), "Hit"},     {boat.airborne(), "Airborne"}, {boat.boosting(), "Boost"},
        {boat.shielded(), "Shield"}, {boat.draft > 0.6F, "Draft"},
    };
    // The first match wins, so the order above is the ranking: a stunned boat that is also
    // boosting reports Hit.
    for (const auto& [applies, name] : effects) {
        if (applies) {
            return name;
        }
    }
    return "";
}

std::uint32_t wholePart(float value) {
    // Converting a float of -1 or less to unsigned is undefined, hence the floor at 0. The
    // fraction is dropped.
    return static_cast<std::uint32_t>(std::max(value, 0.0F));
}

SnapshotBoat describeBoat(const Boats& boats, std::size_t index) {
    const Boat& boat = boats[index];
    // Distance is cut to a whole number but speed is rounded first: 17.6 becomes 17 in one and 18
    // in the other. The timer is scaled before the cut, so 0.25 is sent as 250.
    return {.place = boatPlace(boats, index),
            .item = itemName(boat.item),
            .effect = effectName(boat),
            .meters = wholePart(boat.distance),
            .speed = wholePart(std::round(boat.speedKmh())),
            .finish = boat.finishTime,
            .stroke = wholePart(boat.surgeTimer * 1000)};
}

} // namespace

void takePhoneControls(GameState& state, PhoneHub& hub, std::int64_t nowMs) {
    if (!phonesOn(state, hub)) {
        return;
    }
    state.phonesConnected = 0;
    for (std::size_t seat = 0; seat < phoneSeatCount; ++seat) {
        const auto [pad, strokePressed, usePressed] = takeSeatControls(hub, seat, nowMs);
        state.phoneControls[seat] = {.stickX = pad.x, .stickY = pad.z, .surge = pad.stroke, .useItem = pad.use};
        state.phonesConnected += isSeatConnected(hub, seat, nowMs) ? 1 : 0;
        // The hub has now forgotten the press, and the last step may have seen the button held.
        latchPress(state, seat, {.surge = strokePressed, .useItem = usePressed});
    }
}

void publishToPhones(PhoneHub& hub, const GameState& state) {
    if (!phonesOn(state, hub)) {
        return;
    }
    const RaceBlock& race = state.race;
    PhoneSnapshot snapshot{.players = race.humanCount,
                           .length = wholePart(race.course.length),
                           .time = race.raceClock,
                           .course = static_cast<std::uint8_t>(race.course.riverKind),
                           .done = race.raceOver,
                           .phaseText = PhaseText("{}", phaseTag(state.phase))};
    for (std::size_t index = 0; index < boatCount; ++index) {
        snapshot.boats[index] = describeBoat(race.boats, index);
    }
    publishSnapshot(hub, snapshot);
}

} // namespace kestrovane
