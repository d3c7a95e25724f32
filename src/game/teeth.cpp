/*
 * Works out a tooth's position from the race time and the tooth's own values alone, with no state
 * kept, so equal clocks give equal positions.
 */
#include "game/teeth.h"

#include "base/maths.h"
#include "game/race_maths.h"

namespace kestrovane {

float toothCycleTime(const Obstacle& tooth, float raceTime) {
    constexpr float cycleSeconds = 4.7F;
    const float time = raceTime + tooth.phase;
    const float remainder = std::fmod(time, cycleSeconds);
    // `fmod` keeps the sign, so -1 becomes 3.7. The outer `fmod` turns a full 4.7, as from -4.7,
    // into 0.
    return time < 0 ? std::fmod(remainder + cycleSeconds, cycleSeconds) : remainder;
}

float toothExtension(const Obstacle& tooth, float raceTime) {
    if (tooth.kind == ObstacleKind::fixed) {
        return 0;
    }
    if (tooth.kind == ObstacleKind::swaying) {
        return portableSin(raceTime * 1.08F + tooth.phase);
    }
    const float time = toothCycleTime(tooth, raceTime);
    // Lunges from 1.45 to 2.13 s, stays out until 2.89 s and is back at 4.32 s.
    const float lunge = smoothstep((time - 1.45F) / 0.68F);
    const float retreat = smoothstep((4.32F - time) / 1.43F);
    return lunge * retreat;
}

float toothLateral(const Obstacle& tooth, float raceTime) {
    return tooth.lateral + toothExtension(tooth, raceTime) * tooth.sway;
}

} // namespace kestrovane
