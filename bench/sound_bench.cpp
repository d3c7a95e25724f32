/*
 * Times `mixAudio` filling one stereo buffer of 512 frames while all voices are sounding.
 */
#include "game/sound.h"

#include <benchmark/benchmark.h>

namespace kestrovane {
namespace {

/// One buffer of the audio device, which lasts 10.7 ms.
void mix512FramesOfAllVoices(benchmark::State& run) {
    AudioState audio{.targetLevel = 0.3F};
    float step = 0.01F;
    for (SoundVoice& voice : audio.voices) {
        // The step grows from voice to voice: 0.015 for the first, 0.02 for the next.
        voice = {.length = 20'000, .step = step += 0.005F, .sweep = 0.02F, .gain = 0.1F, .pan = 0.3F, .noise = 0.4F};
    }
    const auto voices = audio.voices;
    std::array<float, 2 * 512> buffer{};
    for ([[maybe_unused]] auto mix : run) {
        // All voices have the same length, so voice 0 tells when to put them back, before any runs
        // out during a mix.
        if (audio.voices[0].samplesLeft() <= 512) {
            audio.voices = voices;
        }
        mixAudio(audio, buffer);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(mix512FramesOfAllVoices)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrovane
