#pragma once

#include "assets/river_look.h"
#include "base/maths.h"
#include "game/state.h"
#include "renderer/view.h"
#include "scene/camera.h"
#include "scene/station.h"

namespace kestrovane {

/// One view in the making: the scene being filled, and all that its sections read.
struct Stage {
    Stage(Scene& filled, const RaceBlock& shown, std::size_t followed, float timeSeconds, CameraMode camera)
        : scene(filled), race(shown), course(shown.course), look(riverLooks[indexOf(course.riverKind)]),
          viewBoat(followed), distance(shown.boats[followed].distance), time(timeSeconds), mode(camera) {}

    Scene& scene;
    const RaceBlock& race;
    const Course& course;
    const RiverLook& look;
    std::size_t viewBoat;
    float distance; ///< Of the boat the view follows.
    float time;     ///< Seconds on the clock that drives the animations.
    CameraMode mode;

    RiverStation stationAt(float at) const { return {at, sampleCourse(course, at)}; }

    /// Whether a course distance lies between so many metres behind and ahead of the boat the view follows.
    bool inWindow(float at, float behind, float ahead) const {
        return at >= distance - behind && at <= distance + ahead;
    }

    bool seenFromInside(std::size_t boat) const { return boat == viewBoat && mode == CameraMode::inBoat; }
};

} // namespace kestrovane
