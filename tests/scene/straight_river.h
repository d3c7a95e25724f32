/*
 * Gives scene tests a hand-made river, and helpers that work out where an instance puts a vertex
 * and compare points. A test first shapes the course, then draws a single section and reads back
 * the instances it left in the shared scene. The next draw starts that scene again, so results
 * have to be read before it.
 */
#pragma once

#include "assets/meshes.h"
#include "scene/scene.h"
#include "scene/stage.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace kestrovane {

inline testing::AssertionResult closeTo(glm::vec3 actual, glm::vec3 expected) {
    if (glm::distance(actual, expected) < 0.001F) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The axes carry scale as well as direction: with origin (10, 0, 0) and `xAxis` (2, 0, 0), the
// vertex (1, 0, 0) lands on (12, 0, 0).
inline glm::vec3 landingOf(const SceneInstance& instance, glm::vec3 vertex) {
    return instance.origin + vertex.x * instance.xAxis + vertex.y * instance.yAxis + vertex.z * instance.zAxis;
}

/// A straight, bare river, 16 m wide, with the view's boat on it and the others far ahead.
class StraightRiver : public testing::Test {
protected:
    static constexpr std::size_t viewBoat = 1;
    static constexpr float seconds = 3;

    StraightRiver() {
        course.seed = defaultSeed;
        // This fill also covers the view's boat, so `boat.distance` has to be set after it.
        race.boats.fill({.distance = 500});
        boat.distance = 60;
    }

    void addFall(float distance, float height) { course.drops[course.dropCount++] = {distance, height}; }
    void addRapids(float start, float length) { course.rapidZones[course.rapidCount++] = {start, length}; }

    Stage stage(CameraMode mode = CameraMode::chase) { return {*scene, race, viewBoat, seconds, mode}; }

    /// Draws one section alone, and tells how many instances it took.
    std::size_t draw(void (*section)(Stage&), CameraMode mode = CameraMode::chase) {
        // Starting from zero makes the returned count that of this section alone.
        scene->count = 0;
        followBoat(scene->block, race, viewBoat, seconds, mode);
        Stage fresh = stage(mode);
        section(fresh);
        return scene->count;
    }

    std::vector<SceneInstance> drawn(Mesh mesh) const {
        std::vector<SceneInstance> found;
        std::ranges::copy_if(scene->placed(), std::back_inserter(found), [&](const SceneInstance& instance) {
            // An instance names its mesh only by the first vertex, kept as a float, so the
            // library's index is converted to match.
            return instance.firstVertex == static_cast<float>(meshEntry(mesh).firstVertex);
        });
        return found;
    }

    const SceneInstance& last() const { return scene->placed().back(); }

    RaceBlock race;
    // Both references alias parts of `race`, so what a test changes through them is what `draw`
    // sees.
    Course& course = race.course;
    Boat& boat = race.boats[viewBoat];
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
};

} // namespace kestrovane
