#pragma once

#include "game/state.h"

#include <span>

namespace kestrovane {

/// A sine tone with one overtone, a glide and a share of splash noise. Times are in samples at 48 kHz.
struct SoundVoice {
    std::int32_t position = 0; ///< Negative while its start is delayed.
    std::int32_t length = 0;
    float phase = 0;
    float step = 0;  ///< Radians per sample at the start.
    float sweep = 0; ///< What `step` has gained by the end.
    float gain = 0;
    float pan = 0;   ///< -1 left to 1 right.
    float noise = 0; ///< 0 all tone to 1 all splash.

    constexpr std::int32_t samplesLeft() const { return length - position; }
    bool operator==(const SoundVoice&) const = default;
};

/// One channel of the sound of water: white noise through three low-pass filters, the brightest first.
struct NoiseChannel {
    std::uint32_t generator = 0;
    std::array<float, 3> filter{};
};

/// The game as the previous `soundStep` saw it. Whatever differs now has just happened.
struct HeardState {
    Boats boats{};
    LocalSetup setup;
    Phase phase = Phase::title;
    float raceClock = 0;
    int countdownDigit = 0;
    bool initialised = false;
};

constexpr std::size_t voiceCount = 32;

/// Shared by the main thread and the audio thread, under the audio device's lock.
struct AudioState {
    HeardState last;
    std::array<SoundVoice, voiceCount> voices{};
    NoiseChannel left{.generator = 0x3c0256ab};
    NoiseChannel right{.generator = 0x62a94687};
    float level = 0; ///< Of the water, on its way to `targetLevel`.
    float targetLevel = 0;
};

/// Main thread, once a frame: starts the voices of what happened since the last call and sets the water's level.
void soundStep(AudioState& audio, const GameState& state);

/// Audio thread: fills `interleaved` with left and right samples at 48 kHz, all within -1 to 1.
void mixAudio(AudioState& audio, std::span<float> interleaved);

} // namespace kestrovane
