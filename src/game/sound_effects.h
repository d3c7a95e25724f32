/*
 * Holds each sound effect as a short table of notes, which `play` turns into one voice apiece. The
 * notes of a table are all started in the same call and overlap or follow one another only through
 * their delays. A long table therefore costs voices: `resultsSound` takes five of the mixer's 32
 * at once.
 */
#pragma once

#include <cstdint>

namespace kestrovane {

/// One voice of a sound effect, in the units of `SoundVoice`. A step of 0.1309 is 1 kHz.
struct Note {
    // The voice's position starts at minus this, and `length` counts from the end of the delay.
    // The second note of `goSound` thus holds its voice for 2160 + 16320 = 18480 samples.
    std::int32_t delay = 0;
    std::int32_t length = 0;
    float step = 0;
    // Added evenly over the note's length, so the first note of `surgeSound` falls from 242 Hz to
    // 103 Hz. A negative sweep must stay smaller than `step`, because the mixer wraps the phase at
    // the top of a turn but not below zero.
    float sweep = 0;
    float gain = 0;
    float noise = 0;
};

// clang-format off
//                                delay  length  step            sweep           gain    noise
constexpr Note beepSound[]    = {{0,     10560,  0.0768813193F,  0,              0.15F,  0},
                                 {0,     3983,   0.153762639F,   0,              0.042F, 0}};
constexpr Note goSound[]      = {{0,     21120,  0.115191735F,   0,              0.164F, 0},
                                 {2160,  16320,  0.172592565F,   0,              0.09F,  0}};
constexpr Note clickSound[]   = {{0,     5280,   0.0903207883F,  0.0327249244F,  0.071F, 0.06F}};
// Four notes climb at intervals of 5616 samples, or 0.117 s. The fifth starts together with the
// fourth and outlasts it, ending after 52368 samples, about 1.1 s.
constexpr Note resultsSound[] = {{0,     27360,  0.0513126813F,  0,              0.117F, 0},
                                 {5616,  27360,  0.06464874F,    0,              0.117F, 0},
                                 {11232, 27360,  0.0768813193F,  0,              0.117F, 0},
                                 {16848, 27360,  0.102624051F,   0,              0.117F, 0},
                                 {16848, 35520,  0.153762639F,   0,              0.05F,  0}};
constexpr Note surgeSound[]   = {{0,     5184,   0.0316777267F,  -0.0181950573F, 0.096F, 0.27F},
                                 {672,   14256,  0.0195040554F,  -0.0112573737F, 0.143F, 0.9F}};
constexpr Note gemSound[]     = {{0,     7104,   0.102625363F,   0,              0.088F, 0},
                                 {2736,  10032,  0.153762639F,   0,              0.086F, 0}};
constexpr Note boostSound[]   = {{0,     29280,  0.0109955752F,  0.0509199835F,  0.158F, 0.66F},
                                 {2400,  14880,  0.0490873866F,  0.0535379723F,  0.055F, 0.16F}};
constexpr Note shieldSound[]  = {{0,     20160,  0.0862956271F,  0,              0.09F,  0},
                                 {1776,  25920,  0.129298791F,   0,              0.083F, 0},
                                 {4272,  29280,  0.173180297F,   0,              0.061F, 0}};
constexpr Note pulseSound[]   = {{0,     21600,  0.0608683564F,  -0.051705379F,  0.15F,  0.12F},
                                 {480,   28319,  0.0287979338F,  -0.0226456486F, 0.124F, 0.33F}};
constexpr Note hitSound[]     = {{0,     16320,  0.0221220497F,  -0.0174096599F, 0.206F, 0.38F},
                                 {816,   10080,  0.0536688752F,  -0.0443749987F, 0.09F,  0.69F}};
constexpr Note impactSound[]  = {{0,     22560,  0.0154461646F,  -0.0094247777F, 0.097F, 0.78F}};
// The note of `impactSound` at about two and a half times its gain.
constexpr Note landingSound[] = {{0,     22560,  0.0154461646F,  -0.0094247777F, 0.24F,  0.78F}};
constexpr Note splitSound[]   = {{0,     13440,  0.136986539F,   0,              0.078F, 0}};
constexpr Note finishSound[]  = {{0,     18240,  0.0684932694F,  0,              0.1F,   0},
                                 {5376,  21600,  0.102624051F,   0,              0.1F,   0}};
// clang-format on

} // namespace kestrovane
