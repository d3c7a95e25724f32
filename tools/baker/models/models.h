#pragma once

#include "baker/modelling/shape.h"

// One function for each mesh that the scene draws. The baker fits a model to its row of the catalogue, so it may be
// made in any unit, but should have that row's proportions.

namespace kestrovane::baker {

// The racers, in metres.
Shape canoe();
Shape foxPaddler();
Shape moosePaddler();

// Rocks, in shades of their tint, with one shape for each of their parts.
std::vector<Shape> boulder();
std::vector<Shape> crag();
std::vector<Shape> peak();

// Stones that carry their own paint.
Shape mossyStone();
Shape sandstoneLedge();

// Trees and tall plants.
Shape conifer();
Shape swampTree();
Shape reeds();

// Small plants.
Shape bush();
Shape tuft();
Shape flowers();
Shape lilyPad();
Shape floweringCactus();

// What people have left along the river.
Shape logCabin();
Shape boardFence();
Shape fallenLog();
Shape tallSnowman();
Shape stoutSnowman();
Shape gateBuoy();

} // namespace kestrovane::baker
