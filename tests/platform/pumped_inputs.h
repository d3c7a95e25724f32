/*
 * Collects the platform's events as a list of inputs and builds the values to compare it with.
 * pumpedInputs pumps once and drops the result of pumpEvents, so a test that watches for closing
 * has to pump for itself.
 */
#pragma once

#include "platform/events.h"

#include <ostream>
#include <vector>

namespace kestrovane {

using InputEvents = std::vector<InputEvent>;

// Lets a failed comparison print its inputs in readable form.
inline std::ostream& operator<<(std::ostream& out, const InputEvent& input) {
    return out << "{kind " << static_cast<int>(input.kind) << ", code " << input.code << ", " << input.x << ", "
               << input.y << "}";
}

/// What the pending events turn into.
inline InputEvents pumpedInputs(PlatformState& platform) {
    InputEvents inputs;
    pumpEvents(platform, [&](const InputEvent& input) { inputs.push_back(input); });
    return inputs;
}

constexpr InputEvent keyDown(std::uint32_t code) {
    return {EventKind::keyDown, code};
}

constexpr InputEvent keyUp(std::uint32_t code) {
    return {EventKind::keyUp, code};
}

constexpr InputEvent padIn(std::uint32_t slot) {
    return {EventKind::padSlot, slot, 1};
}

constexpr InputEvent padOut(std::uint32_t slot) {
    return {EventKind::padSlot, slot, 0};
}

} // namespace kestrovane
