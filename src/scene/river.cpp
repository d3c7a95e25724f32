/*
 * Lays the river and its banks as a strip of rows, from just behind the boat to well ahead.
 * emitRiver walks downstream, and rowFrom samples the start, middle and end of each row and
 * settles its colour and how strongly its waves show. Near rows get stepped banks, wave facets and
 * current; far ones are three plain slabs. Rows lie on a fixed grid, cut where a waterfall begins
 * or ends, so they stay in place as the boat moves.
 */
#include "scene/river.h"

#include "scene/sections.h"
#include "scene/shapes.h"

namespace kestrovane {
namespace {

constexpr float rowSpacing = 3;
// Counted from the first row, which starts 10 to 13 m behind the boat, so the river reaches 65 to
// 68 m ahead.
constexpr float laidMetres = 78;
constexpr float farFrom = 42;

/// A bank climbs from the water in three steps: the lip, the shelf and the land. Heights are above the water.
struct BankShape {
    float lipHeight;
    float shelfHeight; ///< At its middle.
    // Half of it falls below the middle and half above: 1.21 m with a rise of 1.14 runs from 0.64
    // to 1.78, which fits between the lip at 0.57 and the land at 1.85.
    float shelfRise;
    float landHeight;
};

constexpr BankShape bankShape(RiverKind river) {
    return river == RiverKind::swamp ? BankShape{0.32F, 0.735F, 0.69F, 1.15F} : BankShape{0.57F, 1.21F, 1.14F, 1.85F};
}

/// A slab as long as its row.
struct Band {
    float outward = 0; ///< From the water's edge to its middle.
    float width;
    float top;      ///< Of its middle, above the water.
    float rise = 0; ///< From its inner edge to its outer.
    float thickness;
    Rgb tint;
};

/// `side` is -1 for the left edge, 1 for the right and 0 for the centre line.
void band(Stage& stage, const RiverRow& row, float side, const Band& shape) {
    const auto topAt = [&](const RiverStation& station) {
        // For the centre line `side` is 0, which cancels both `outward` and `rise`.
        return station.point(station.across(side) + side * shape.outward, shape.top);
    };
    slab(stage, {topAt(row.start), topAt(row.end), shape.width, shape.thickness, side * shape.rise, shape.tint});
}

void bank(Stage& stage, const RiverRow& row, float side) {
    const RiverLook& look = stage.look;
    const auto [lip, shelf, shelfRise, land] = bankShape(stage.course.riverKind);
    if (!row.middle.river.nearDrop) {
        band(stage, row, side,
             {.outward = -0.14F, .width = 0.57F, .top = 0.009F, .thickness = 0.14F, .tint = look.shallowWater});
    }
    // Climbs from 0.08 m at the water's edge to exactly the lip's height. The three steps cover 0
    // to 1.2, 1.15 to 4.25 and 4 to 40 m outward; the overlaps leave no gaps between them.
    band(stage, row, side,
         {.outward = 0.6F,
          .width = 1.2F,
          .top = lip / 2 + 0.04F,
          .rise = lip - 0.08F,
          .thickness = 1.3F,
          .tint = look.bankEdge});
    band(stage, row, side,
         {.outward = 2.7F, .width = 3.1F, .top = shelf, .rise = shelfRise, .thickness = 1.4F, .tint = look.bank});
    band(stage, row, side, {.outward = 22, .width = 36, .top = land, .thickness = 1.85F, .tint = look.farBank});
}

void nearRow(Stage& stage, const RiverRow& row) {
    const bool falling = row.middle.river.nearDrop;
    // Level water lies lower than its waves' troughs, so that it never shows through the facets.
    band(stage, row, 0, {.width = 30, .top = falling ? 0 : -0.104F, .thickness = 1.2F, .tint = row.colour});
    if (!falling && row.facets > 0) {
        emitWaterFacets(stage, row);
    }
    for (const float side : bothSides) {
        bank(stage, row, side);
    }
    // Rows on a waterfall get neither facets nor current, since emitFalls draws its own moving
    // water there.
    if (!falling && row.middle.distance >= stage.distance - 5.25F) {
        emitCurrent(stage, row);
    }
}

void farRow(Stage& stage, const RiverRow& row) {
    band(stage, row, 0, {.width = 30, .top = 0, .thickness = 1, .tint = stage.look.water});
    for (const float side : bothSides) {
        band(stage, row, side, {.outward = 27, .width = 54, .top = 0.81F, .thickness = 1, .tint = stage.look.bank});
    }
}

Rgb plainWaterColour(const RiverLook& look, const RiverStation& station) {
    if (station.river.nearDrop) {
        return look.shallowWater;
    }
    // Swings between 0.19 and 0.31 about every 25 m, so that long calm stretches are not one flat
    // colour.
    const float depth = 0.19F + 0.12F * (0.5F + 0.5F * std::sin(station.distance / 4));
    return blendColours(blendColours(look.water, look.deepWater, depth), look.lightWater, station.river.rapids / 4);
}

RiverRow rowFrom(const Stage& stage, const RiverStation& start) {
    const RiverStation end = stage.stationAt(riverRowEnd(stage.course, start.distance));
    const RiverStation middle = stage.stationAt((start.distance + end.distance) / 2);
    const float ahead = middle.distance - stage.distance;
    // Waves are full from 5 m behind to 19 m ahead and fade to nothing at 6.8 m behind and 29 m
    // ahead; at 24 m the value is 0.5.
    const float facets = clamp01((29 - ahead) / 10) * clamp01((ahead + 6.8F) / 1.8F);
    return {start, middle, end, plainWaterColour(stage.look, middle), facets};
}

} // namespace

float bankHeight(RiverKind river) {
    return bankShape(river).lipHeight;
}

float riverRowEnd(const Course& course, float start) {
    // The next grid line strictly after `start`, even when `start` is on one, so a row has length
    // and emitRiver's loop moves on.
    float end = rowSpacing * (std::floor(start / rowSpacing) + 1);
    for (const Drop& fall : course.falls()) {
        for (const float crease : {fall.distance, fall.distance + fallLength}) {
            // Creases already reached are passed over. With a fall at 13, a row from 12 ends at
            // 13, and the next starts there.
            if (start < crease) {
                end = std::min(end, crease);
            }
        }
    }
    return end;
}

void emitRiver(Stage& stage) {
    // Rounded down to the grid, so emitCurrent finds the same row starts, and with them the same
    // seeds, in later frames: at 50 m the first row starts at 39.
    const float first = rowSpacing * std::floor((stage.distance - 10) / rowSpacing);
    for (RiverStation start = stage.stationAt(first); start.distance < first + laidMetres;) {
        const RiverRow row = rowFrom(stage, start);
        if (row.end.distance < stage.distance + farFrom) {
            nearRow(stage, row);
        } else {
            farRow(stage, row);
        }
        // The next row reuses this very station, so neighbours share an edge without a seam.
        start = row.end;
    }
}

} // namespace kestrovane
