/*
 * Checks the game's sound by changing the game state, letting `soundStep` turn the changes into
 * voices, and mixing those into samples. `soundStep` compares the state with what it saw before,
 * so a test first lets it see a starting state and then makes the change it wants to hear. Some
 * tests measure the mixed samples by pitch, side or peak, while others read the voices directly
 * and recognise a sound by their lengths.
 */
#include "base/maths.h"
#include "game/advance.h"
#include "game/commands.h"
#include "game/flow.h"
#include "game/smoke_scenes.h"
#include "game/sound.h"
#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace kestrovane {
namespace {

constexpr std::size_t sampleRate = 48'000;
constexpr std::size_t leftChannel = 0;
constexpr std::size_t rightChannel = 1;

using Samples = std::vector<float>;

/// The amplitude of one frequency in one channel.
double amplitudeAt(const Samples& samples, double hertz, std::size_t channel = leftChannel) {
    std::complex<double> sum;
    const std::size_t frames = samples.size() / 2;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / sampleRate;
        sum += static_cast<double>(samples[2 * frame + channel]) * std::polar(1.0, angle);
    }
    // The sum works like one term of a Fourier transform. Dividing by half the number of frames
    // scales it so that a steady sine of amplitude 0.5 gives about 0.5.
    return 2 * std::abs(sum) / static_cast<double>(frames);
}

float peakOf(const Samples& samples) {
    // With a projection, `max` returns the sample itself and not its magnitude, so a negative peak
    // needs the outer `abs`. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

class Sound : public testing::Test {
protected:
    Sound() { backToRiverSelect(state); }

    Samples listen(std::size_t milliseconds) {
        // Two interleaved channels: 12 ms make 1152 samples, or 576 frames. The fill of 9 lies
        // outside the mixer's range, so a sample left unwritten shows up.
        Samples samples(2 * sampleRate * milliseconds / 1000, 9);
        mixAudio(audio, samples);
        return samples;
    }

    /// The lengths of the voices that a frame starts, which tell the sounds apart.
    std::vector<int> voicesStarted() {
        // Emptying the voices first leaves only those started by this step. What `soundStep`
        // remembers of the state is kept, so a second call without a change finds none.
        audio.voices = {};
        soundStep(audio, state);
        std::vector<int> lengths;
        for (const SoundVoice& voice : audio.voices) {
            if (voice.samplesLeft() > 0) {
                lengths.push_back(voice.length);
            }
        }
        return lengths;
    }

    void beginRacing(std::size_t players) {
        state.setup.players = players;
        startRace(state);
        // Skips the countdown. The fresh audio state then sees the race once, so that its
        // beginning is not taken for an event in the test that follows.
        state.phase = Phase::racing;
        audio = {};
        soundStep(audio, state);
    }

    GameState state;
    AudioState audio;
};

TEST_F(Sound, TheCountdownBeepsThreeTimesOnDAndStartsOnA) {
    startRace(state);
    std::string tune;
    for (int quarter = 0; quarter < 16; ++quarter) {
        soundStep(audio, state);
        const Samples heard = listen(250);
        // Over 250 ms, a steady tone measured 2 Hz off its pitch still shows about 64% of its
        // amplitude. Comparing with both neighbours therefore checks that the peak lies at the
        // note and not merely near it.
        const auto sounds = [&heard](double hertz) {
            const double amplitude = amplitudeAt(heard, hertz);
            return amplitude > 0.03 && amplitude > amplitudeAt(heard, hertz - 2) &&
                   amplitude > amplitudeAt(heard, hertz + 2);
        };
        tune += sounds(587.33) ? 'D' : sounds(880) ? 'A' : '.';
        advanceRace(state, 0.125F);
        advanceRace(state, 0.125F);
    }
    EXPECT_EQ(tune, "D...D...D...A...");
}

TEST_F(Sound, APauseFallsExactlySilentAndDoesNotRepeatItsBeep) {
    startRace(state);
    soundStep(audio, state);
    EXPECT_GT(peakOf(listen(100)), 0.1F);

    togglePause(state);
    soundStep(audio, state);
    // These 400 ms give the fade time to end. After that the output must be exactly zero, not just
    // very quiet.
    listen(400);
    EXPECT_EQ(peakOf(listen(100)), 0);

    togglePause(state);
    EXPECT_TRUE(voicesStarted().empty());
}

TEST_F(Sound, ABoatIsHeardOnItsSideOfTheRiverOrOfTheScreen) {
    // Alone on the screen, a boat is panned by its place on the river: -4.2 gives -0.175, and far
    // out the pan stops at 0.35. With a shared screen the player's side decides, and a lateral of
    // 99 makes no difference. An online player counts as alone, even in a race of four.
    const struct {
        std::size_t players, boat;
        bool online;
        float lateral;
        double pan;
    } cases[] = {{1, 0, false, 0, 0},      {1, 0, false, -4.2F, -0.175}, {1, 0, false, 99, 0.35},
                 {2, 0, false, 99, -0.52}, {4, 3, false, 0, 0.52},       {4, 3, true, -99, -0.35}};
    for (const auto& [players, boat, online, lateral, pan] : cases) {
        state.net = {.localSeat = boat, .online = online};
        beginRacing(players);
        state.race.boats[boat].lateral = lateral;
        state.race.boats[boat].splitTime[0] = 1;
        soundStep(audio, state);
        const Samples heard = listen(250);
        const double left = amplitudeAt(heard, 1046.5, leftChannel);
        const double right = amplitudeAt(heard, 1046.5, rightChannel);
        EXPECT_NEAR((right - left) / (right + left), pan, 0.025) << players << " players, boat " << boat;
    }
}

TEST_F(Sound, WhatHappensToAPlayersBoatIsHeardOnce) {
    const struct {
        Boat boat;
        std::vector<int> voices;
    } cases[] = {
        {{.surgeTimer = 0.8F}, {5184, 14256}},      {{.pickupCount = 1}, {7104, 10032}},
        {{.boostTimer = 2}, {29280, 14880}},        {{.shieldTimer = 5}, {20160, 25920, 29280}},
        {{.pulseTimer = 0.5F}, {21600, 28319}},     {{.shakeTimer = 0.44F, .hitCount = 1}, {16320, 10080}},
        {{.stunTimer = 0.5F}, {16320, 10080}},      {{.shakeTimer = 0.22F}, {22560}},
        {{.splitTime = {1, 2, 0}}, {13440, 13440}}, {{.finishTime = 50}, {18240, 21600}},
    };
    for (const auto& [boat, voices] : cases) {
        beginRacing(1);
        // All four boats get the event, but there is one player, so the three others must add no
        // voices.
        state.race.boats.fill(boat);
        EXPECT_EQ(voicesStarted(), voices);
        EXPECT_TRUE(voicesStarted().empty());
    }
}

TEST_F(Sound, ARewoundClockIsNoEventAndTheFanfareReplacesTheFinish) {
    beginRacing(1);
    state.race.raceClock = 5;
    soundStep(audio, state);
    state.race.raceClock = 4;
    state.race.boats[0].hitCount = 1;
    EXPECT_TRUE(voicesStarted().empty());

    state.race.boats[0].finishTime = 4;
    // Five fanfare voices are expected and none of the two that a finishing time starts by itself.
    finishRace(state);
    EXPECT_EQ(voicesStarted(), (std::vector{27360, 27360, 27360, 27360, 35520}));
    EXPECT_TRUE(voicesStarted().empty());
}

TEST_F(Sound, TheTitleClicksForEachChoiceButNotAtStartUp) {
    EXPECT_TRUE(voicesStarted().empty());
    for (const Key key : {Key::right, Key::up, Key::c, Key::y}) {
        handleCommandKey(state, key);
        EXPECT_EQ(voicesStarted(), std::vector{5280});
    }
    handleCommandKey(state, Key::k);
    EXPECT_TRUE(voicesStarted().empty());
}

TEST_F(Sound, TheWaterFollowsTheLoudestPlayerStillRacing) {
    beginRacing(3);
    // The third player is as fast as the second but has finished, so the level must not come from
    // that boat.
    state.race.boats = {
        {{.speed = 10}, {.distance = 125.5F, .speed = 30}, {.distance = 132, .speed = 30, .finishTime = 1}}};
    soundStep(audio, state);
    EXPECT_FLOAT_EQ(audio.targetLevel, 0.085F + 0.167F + 0.112F + 0.096F);
}

TEST_F(Sound, WithEveryVoiceBusyTheOneNearestItsEndGivesWay) {
    soundStep(audio, state);
    audio.voices.fill({.position = 10, .length = 1000});
    // Both have 100 samples left against 990 for the rest. The click needs one voice, and on a tie
    // the lower slot gives way.
    audio.voices[7].position = audio.voices[20].position = 900;
    handleCommandKey(state, Key::c);
    soundStep(audio, state);
    EXPECT_EQ(audio.voices[7].length, 5280);
    EXPECT_EQ(audio.voices[20].length, 1000);
}

TEST_F(Sound, AVoiceIsADelayedGlidingToneThatSwellsAndDiesAway) {
    audio.voices[0] = {.position = -48, .length = 480, .step = 0.1F, .sweep = 0.05F, .gain = 2, .pan = 0.5F};
    const Samples heard = listen(12);
    double phase = 0;
    for (int frame = 0; frame < 576; ++frame) {
        // The voice waits 48 frames, so frame 47 gives 0 and frame 48 gives 1. It reaches full
        // swell at 165, in frame 212, and the clamp at 480 makes the last 48 frames silent.
        const double played = std::clamp(frame + 1 - 48, 0, 480);
        const double progress = played / 480;
        // The step grows from 0.1 to 0.15 as the tone glides, so the phase has to be summed frame
        // by frame.
        phase += played > 0 ? 0.1 + 0.05 * progress : 0;
        const double tone = std::sin(phase) + 0.148 * std::sin(2 * phase);
        const double right = tone * std::min(played / 165, 1.0) * std::pow(1 - progress, 2) * 2 * 1.5;
        ASSERT_NEAR(heard[2 * frame + rightChannel], right / (1 + std::abs(right)), 1e-4) << frame;
    }
}

TEST_F(Sound, NoSumOfVoicesLeavesTheRange) {
    audio.targetLevel = 1;
    audio.voices.fill({.length = 4800, .step = 0.02F, .gain = 1, .pan = 1, .noise = 0.3F});
    const float peak = peakOf(listen(100));
    // The mixer squeezes a sum x into x / (1 + |x|), which stays below 1. A peak above 0.95 means
    // that the sum went beyond 19.
    EXPECT_GT(peak, 0.95F);
    EXPECT_LT(peak, 1);
}

TEST_F(Sound, NeitherARaceNorItsSoundAllocates) {
    // A fixed array, because the vector made by `listen` would itself be counted as an allocation.
    std::array<float, 1024> buffer{};
    const auto raceAndSound = [&] {
        setUpSmokeScene(state, smokeSceneCount - 1);
        soundStep(audio, state);
        mixAudio(audio, buffer);
    };
    EXPECT_EQ(allocationsDuring(raceAndSound), 0);
}

} // namespace
} // namespace kestrovane
