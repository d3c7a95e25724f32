/*
 * Finds out what to play by comparing the game with the copy kept from the previous call, so the
 * game itself never has to announce a sound. Phase changes and menu choices are compared on every
 * call, boats only while `raceWentOn` confirms that both states belong to the same run of the
 * race. New voices and the water's target level go into `AudioState`, where the mixer picks them
 * up. The copy must be replaced last, since all the comparisons read it.
 */
#include "base/maths.h"
#include "game/flow.h"
#include "game/race_maths.h"
#include "game/sound.h"
#include "game/sound_effects.h"
#include "game/views.h"

namespace kestrovane {
namespace {

/// Where a sound sits between the speakers.
struct Placement {
    float pan = 0;
    float gain = 1;
};

/// Takes an idle voice, or else the one that would be missed least.
void startVoice(AudioState& audio, const SoundVoice& voice) {
    // Finished voices all count as zero, so the first of them is taken. With none idle, the voice
    // nearest its end is cut off, which the fade has made quiet. A delay still to come counts as
    // time left.
    const auto samplesLeft = [](const SoundVoice& each) { return std::max(each.samplesLeft(), 0); };
    *std::ranges::min_element(audio.voices, {}, samplesLeft) = voice;
}

void play(AudioState& audio, std::span<const Note> sound, Placement placement = {}) {
    for (const Note& note : sound) {
        startVoice(audio, {.position = -note.delay,
                           .length = note.length,
                           .step = note.step,
                           .sweep = note.sweep,
                           .gain = note.gain * placement.gain,
                           .pan = placement.pan,
                           .noise = note.noise});
    }
}

int countdownDigit(const GameState& state) {
    // Rounds up, so 2.4 seconds left shows as 3, and 0 comes only when the time is up.
    return static_cast<int>(std::ceil(clamp(state.countdownTimer, 0, countdownSeconds)));
}

bool choiceChanged(const LocalSetup& now, const LocalSetup& before) {
    return now.river != before.river || now.cupFormat != before.cupFormat || now.players != before.players ||
           now.seed != before.seed;
}

void playPhaseSounds(AudioState& audio, const GameState& state) {
    const HeardState& last = audio.last;
    // False on the first call, when `last` holds defaults and not a state that was really heard.
    const auto was = [&last](Phase phase) { return last.initialised && last.phase == phase; };
    const int digit = countdownDigit(state);
    // A pause keeps the digit in `last`, so resuming on the same digit does not beep again. A
    // countdown entered from another phase beeps even if its digit equals the remembered one.
    const bool digitHeard = digit == last.countdownDigit && (was(Phase::countdown) || was(Phase::paused));

    if (state.phase == Phase::countdown && digit != 0 && !digitHeard) {
        play(audio, beepSound);
    } else if (state.phase == Phase::racing && was(Phase::countdown)) {
        play(audio, goSound);
    } else if (state.phase == Phase::title && was(Phase::title) && choiceChanged(state.setup, last.setup)) {
        play(audio, clickSound);
    } else if (state.phase == Phase::results && !was(Phase::results)) {
        play(audio, resultsSound);
    }
}

/// A lone player hears the boat where it is on the river; players who share the speakers get a side each.
Placement placementOf(const GameState& state, std::size_t index) {
    if (localPlayerCount(state) > 1) {
        // Even boats go left and odd ones right. At a gain of 0.71, two sounds together carry
        // about the power of one at full gain.
        return {.pan = index % 2 == 0 ? -0.52F : 0.52F, .gain = 0.71F};
    }
    const Boat& boat = state.race.boats[index];
    const CrossSection river = crossSectionAt(state.race.course, boat.distance);
    // A boat halfway from the centre to a bank gets a pan of 0.5 * 0.35 = 0.175 in size, and one
    // at or beyond the bank no more than 0.35.
    return {.pan = clamp((boat.lateral - river.centre) / river.halfWidth, -1, 1) * 0.35F};
}

void playBoatSounds(AudioState& audio, const GameState& state, std::size_t index) {
    const Boat& now = state.race.boats[index];
    const Boat& before = audio.last.boats[index];
    const Placement placement = placementOf(state, index);
    const auto playIf = [&](bool happened, std::span<const Note> sound) {
        if (happened) {
            play(audio, sound, placement);
        }
    };
    // The timers are compared for a rise, which means that something set them anew. Either sign of
    // a hit is enough, and the margins keep small rises silent. Several events of one kind between
    // two calls make one sound.
    const bool hit = now.hitCount > before.hitCount || now.stunTimer > before.stunTimer + 0.12F;
    // A hit rules out a jolt, so one knock does not play both sounds.
    const bool jolted = !hit && now.shakeTimer > before.shakeTimer + 0.06F;

    playIf(now.surgeTimer > before.surgeTimer + 0.12F, surgeSound);
    playIf(now.pickupCount > before.pickupCount, gemSound);
    playIf(now.boostTimer > before.boostTimer, boostSound);
    playIf(now.shieldTimer > before.shieldTimer, shieldSound);
    playIf(now.pulseTimer > before.pulseTimer, pulseSound);
    playIf(hit, hitSound);
    // A boat that was in the air on the previous call has come down; otherwise it has run into
    // something.
    playIf(jolted, before.airborne() ? landingSound : impactSound);
    for (std::size_t gate = 0; gate < splitCount; ++gate) {
        playIf(now.splitTime[gate] > 0 && before.splitTime[gate] == 0, splitSound);
    }
    // On entering the results, `playPhaseSounds` has already started `resultsSound` in this same
    // call.
    playIf(now.finished() && !before.finished() && state.phase != Phase::results, finishSound);
}

/// False when the clock has gone back, as it does for a new race or a snapshot: what differs then never happened.
bool raceWentOn(const HeardState& last, const GameState& state) {
    // The previous call must have been in the racing phase, so the first frame after a countdown
    // or pause is only recorded. The results phase is let through for what happened in the race's
    // last frame.
    return last.initialised && last.phase == Phase::racing && state.race.raceClock >= last.raceClock &&
           (state.phase == Phase::racing || state.phase == Phase::results);
}

/// Speed, rapids and nearby falls all make the water louder.
float waterNoiseAt(const Boat& boat, const Course& course) {
    // The share of speed stops growing at about 18.6.
    float noise = clamp(boat.speed * 0.009F, 0, 0.167F) + rapidsAt(course, boat.distance) * 0.112F;
    for (const Drop& fall : course.falls()) {
        // A fall adds 0.192 at its edge, half of that 6.5 away and nothing from 13 on, upstream
        // and downstream alike. Falls close together add up.
        noise += 0.192F * std::max(0.0F, 1 - std::abs(fall.distance - boat.distance) / 13);
    }
    return noise;
}

float loudestWaterNoise(const GameState& state) {
    float loudest = 0;
    for (std::size_t player = 0; player < localPlayerCount(state); ++player) {
        // Finished boats are left out, so the water sinks to its racing minimum once every local
        // player is done.
        if (const Boat& boat = state.race.boats[viewedBoat(state, player)]; !boat.finished()) {
            raiseTo(loudest, waterNoiseAt(boat, state.race.course));
        }
    }
    return loudest;
}

float waterLevel(const GameState& state) {
    switch (state.phase) {
    case Phase::title: return 0.058F;
    case Phase::countdown: return 0.079F;
    case Phase::racing: return 0.085F + loudestWaterNoise(state);
    case Phase::results: return 0.039F;
    case Phase::guide:
    case Phase::paused: break;
    }
    // The guide and the pause are silent; the mixer fades the water out.
    return 0;
}

} // namespace

void soundStep(AudioState& audio, const GameState& state) {
    playPhaseSounds(audio, state);
    if (raceWentOn(audio.last, state)) {
        for (std::size_t player = 0; player < localPlayerCount(state); ++player) {
            playBoatSounds(audio, state, viewedBoat(state, player));
        }
    }
    audio.targetLevel = waterLevel(state);
    audio.last = {
        .boats = state.race.boats,
        .setup = state.setup,
        .phase = state.phase,
        .raceClock = state.race.raceClock,
        .countdownDigit = countdownDigit(state),
        .initialised = true,
    };
}

} // namespace kestrovane
