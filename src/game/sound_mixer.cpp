/*
 * Produces the sound one stereo frame at a time: it glides the water level, advances both noise
 * channels, adds the voices that have samples left and bends the sum into range. Phases,
 * positions, filters and generators all live in `AudioState`, so the sound runs on unbroken from
 * one buffer to the next.
 */
#include "base/maths.h"
#include "game/race_maths.h"
#include "game/sound.h"

namespace kestrovane {
namespace {

constexpr float attackSamples = 165;

/// For angles from 0 to two pi, within a millionth. On Windows the C library's sine would make the mixer five times
/// slower.
float quickSine(float angle) {
    // Folds the angle into the quarter turn around zero, where the polynomial holds, using sin(a)
    // = sin(pi - a). An angle of 5 gives -1.858, which folds to -1.283 and has the same sine.
    const float mirrored = pi - angle;
    const float x = std::copysign(std::min(std::abs(mirrored), pi - std::abs(mirrored)), mirrored);
    return x * (0.99999660F + x * x * (-0.16664824F + x * x * (0.00830629F - x * x * 0.00018363F)));
}

float withinTurn(float angle) {
    // One subtraction is enough, since no caller passes more than two turns.
    return angle > twoPi ? angle - twoPi : angle;
}

void approachTargetLevel(AudioState& audio) {
    audio.level = blend(audio.level, audio.targetLevel, 0.00057F);
    // The blend alone would only creep towards zero, so the last trace is cut to exact silence.
    if (audio.targetLevel == 0 && audio.level < 0.00001F) {
        audio.level = 0;
    }
}

/// From -1 up to 1.
float nextWhiteNoise(std::uint32_t& generator) {
    // A xorshift generator. Its state must not be zero, or it would stay zero for good.
    generator ^= generator << 13;
    generator ^= generator >> 17;
    generator ^= generator << 5;
    // The top 24 bits fit a float exactly and give steps from -1 to just below 1.
    return static_cast<float>(generator >> 8) * 0x1p-23F - 1;
}

float nextWaterSample(NoiseChannel& channel) {
    const float white = nextWhiteNoise(channel.generator);
    auto& [hiss, rush, rumble] = channel.filter;
    hiss = blend(hiss, white, 0.56F);
    rush = blend(rush, white, 0.16F);
    rumble = blend(rumble, white, 0.016F);
    return 0.083F * hiss + 0.2F * rush + 0.79F * rumble;
}

/// For a voice with samples left.
float nextVoiceSample(SoundVoice& voice, float splash) {
    ++voice.position;
    // A delayed voice counts up through its negative positions in silence. The last sample is
    // silent too, where the fade would have reached zero.
    if (voice.position <= 0 || voice.position == voice.length) {
        return 0;
    }
    const auto played = static_cast<float>(voice.position);
    const float progress = played / static_cast<float>(voice.length);
    voice.phase = withinTurn(voice.phase + (voice.step + voice.sweep * progress));
    const float tone = quickSine(voice.phase) + 0.148F * quickSine(withinTurn(2 * voice.phase));
    const float timbre = voice.noise * splash * 2.6F + (1 - voice.noise) * tone;
    // The attack ramps up over 165 samples, about 3.4 ms, so that a note does not start with a
    // click. The squared fade then takes it to nothing by its end.
    return timbre * std::min(played / attackSamples, 1.0F) * squared(1 - progress) * voice.gain;
}

/// Bends any sum of voices into the range from -1 to 1, without the crackle of clipping.
float softLimit(float sample) {
    return sample / (1 + std::abs(sample));
}

void mixFrame(AudioState& audio, std::span<float, 2> frame) {
    approachTargetLevel(audio);
    float left = audio.level * nextWaterSample(audio.left);
    float right = audio.level * nextWaterSample(audio.right);
    // Must follow both calls above, which advance the filters. They run even at level zero, so
    // splashes keep their noise when the water is silent.
    const float splash = (audio.left.filter[1] + audio.right.filter[1]) * 0.53F;
    for (SoundVoice& voice : audio.voices) {
        if (voice.samplesLeft() > 0) {
            const float sample = nextVoiceSample(voice, splash);
            // A centred voice plays in full on both sides; a pan of -0.52 gives 1.52 left and 0.48
            // right.
            left += sample * (1 - voice.pan);
            right += sample * (1 + voice.pan);
        }
    }
    frame[0] = softLimit(left);
    frame[1] = softLimit(right);
}

} // namespace

void mixAudio(AudioState& audio, std::span<float> interleaved) {
    for (; interleaved.size() >= 2; interleaved = interleaved.subspan(2)) {
        mixFrame(audio, interleaved.first<2>());
    }
}

} // namespace kestrovane
