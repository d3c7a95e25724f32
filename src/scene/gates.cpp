/*
 * Marks the start, the splits and the finish of the course. emitGates passes each distance and
 * kind to emitGateArch, which leaves out gates outside the window and puts a flag post on both
 * banks. A split then gets a line of coloured floats, while the start and the finish get a
 * chequered line on the water. The finish also has taller posts and a chequered banner that rises
 * out of the boat's way.
 */
#include "scene/sections.h"
#include "scene/shapes.h"

namespace kestrovane {
namespace {

enum class GateKind : std::uint8_t { start, split, finish };
// Indexed by GateKind, so the order must match the enumerators.
constexpr std::array<Rgb, 3> gateColours{0xffb023, 0xa3fa57, 0xff6737};

Rgb chequer(int column, int row) {
    return (column + row) % 2 == 0 ? white : darkTrim;
}

void flagPost(Stage& stage, const RiverStation& gate, float side, float height, Rgb colour) {
    const float x = gate.across(side) - side * 0.08F;
    box(stage, {.at = gate.point(x, 0), .size = {0.21F, height, 0.21F}, .tint = darkTrim});
    place(stage, Mesh::gateFloat, {.at = gate.point(x, -0.35F), .size = {1.35F, 1.33F, 1.35F}, .tint = 0xd0c8c4});
    ring(stage, {.at = gate.point(x, height - 0.045F), .size = 0.41F, .tint = colour});
    for (const float up : {1.05F, 1.76F, 2.47F}) {
        box(stage, {.at = gate.point(x, up), .size = {0.24F, 0.36F, 0.24F}, .tint = lightTrim});
    }

    // `side` shifts the wave, so the two flags of a gate do not flutter in unison.
    const float flutter = 0.19F * std::sin(4 * stage.time + side);
    box(stage, {.at = gate.point(x - 0.59F * side, height - 1.29F),
                .size = {1.21F, 1.1F, 0.1F},
                .turn = flutter,
                .tint = colour});
    // It points in towards the river. The turning flag reaches about 0.163 m upstream of its
    // middle (0.605 * sin 0.19 plus half its thickness), so 0.17 m keeps the arrow in front of it.
    const glm::vec3 arrowTip = gate.point(x - 0.86F * side, height - 0.73F, 0.17F);
    for (const float spread : {-0.32F, 0.32F}) {
        emitBeam(stage, arrowTip, arrowTip + glm::vec3{0.45F * side, spread, 0}, 0.065F, darkTrim);
    }
}

/// It lifts as the boat comes up to it, so that the camera passes underneath.
void finishBanner(Stage& stage, const RiverStation& gate) {
    constexpr int columns = 30;
    // Cells are square and span the river from bank to bank: a half width of 6 m gives 0.4 m.
    const float cell = 2 * gate.river.halfWidth / columns;
    // Starts 4 m before the gate and is complete at 0.2 m, where emitGateArch stops drawing the
    // banner. At 2.1 m the share is 1.9 / 3.8, a lift of 3 m.
    const float lift = 6 * clamp01((4 - (gate.distance - stage.distance)) / 3.8F);
    for (int column = 0; column < columns; ++column) {
        const float share = columnMiddle(column, columns);
        // The banner sags: before any lift its lower edge is 4.46 m up at the banks and 3.77 m in
        // the middle.
        const float bottom = 4.46F + lift - 0.69F * (1 - share * share);
        for (int row = 0; row < 2; ++row) {
            const glm::vec3 at = gate.point(gate.across(share), bottom + static_cast<float>(row) * cell);
            // Neighbours overlap, so the dark cells stand a little proud: two colours in one plane would flicker.
            const Rgb tint = chequer(column, row);
            box(stage, {.at = at, .size = {cell + 0.01F, cell + 0.012F, tint == white ? 0.15F : 0.16F}, .tint = tint});
        }
    }
}

void floatLine(Stage& stage, const RiverStation& gate, Rgb colour) {
    constexpr int floats = 18;
    for (int number = 0; number < floats; ++number) {
        const glm::vec3 at = gate.point(gate.across(columnMiddle(number, floats)), 0.0555F);
        // Floats are narrower than their spacing, which is a ninth of the half width, so water
        // shows between them.
        box(stage, {.at = at, .size = {gate.river.halfWidth / 14, 0.029F, 0.17F}, .tint = colour});
    }
}

void chequeredLine(Stage& stage, const RiverStation& gate) {
    constexpr int columns = 34;
    const float cell = 2 * gate.river.halfWidth / columns;
    for (int column = 0; column < columns; ++column) {
        const float x = gate.across(columnMiddle(column, columns));
        for (int row = 0; row < 2; ++row) {
            // The second row lies one cell further upstream. These cells meet exactly and do not
            // overlap, so both colours can share one height.
            const glm::vec3 at = gate.point(x, 0.044F, 1.64F + static_cast<float>(row) * cell);
            box(stage, {.at = at, .size = {cell, 0.032F, cell}, .tint = chequer(column, row)});
        }
    }
}

void emitGateArch(Stage& stage, float distance, GateKind kind) {
    if (!stage.inWindow(distance, 7, 50)) {
        return;
    }
    const RiverStation gate = stage.stationAt(distance);
    const Rgb colour = gateColours[indexOf(kind)];
    for (const float side : bothSides) {
        flagPost(stage, gate, side, kind == GateKind::finish ? 5.68F : 3.95F, colour);
    }
    // By 0.2 m the banner has reached its full lift, so it is dropped only once it is high
    // overhead.
    if (kind == GateKind::finish && distance - stage.distance > 0.2F) {
        finishBanner(stage, gate);
    }
    if (kind == GateKind::split) {
        floatLine(stage, gate, colour);
    } else {
        chequeredLine(stage, gate);
    }
}

} // namespace

void emitGates(Stage& stage) {
    emitGateArch(stage, 0, GateKind::start);
    for (const float split : stage.course.splitDistance) {
        emitGateArch(stage, split, GateKind::split);
    }
    emitGateArch(stage, stage.course.length, GateKind::finish);
}

} // namespace kestrovane
