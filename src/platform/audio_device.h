#pragma once

#include "platform/library.h"

#include <SDL2/SDL.h>

#include <span>

namespace kestrovane {

/// The source of sound. `fill` runs on the audio thread under the device lock and writes every sample it is given:
/// 48,000 frames a second, left then right.
struct Mixer {
    void (*fill)(void* context, std::span<float> samples) = nullptr;
    void* context = nullptr;
};

/// All zero while closed. It must stay where it is while open, since the audio thread holds its address.
struct AudioDevice {
    Library library;
    SDL_AudioDeviceID id = 0;
    bool audioStarted = false;
    Mixer mixer;

    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) open = nullptr;
    decltype(&SDL_CloseAudioDevice) close = nullptr;
    decltype(&SDL_PauseAudioDevice) pause = nullptr;
    decltype(&SDL_LockAudioDevice) lock = nullptr;
    decltype(&SDL_UnlockAudioDevice) unlock = nullptr;
};

/// Starts playing `mixer`. False, with no line, when there is no device or KESTROVANE_MUTE is exactly "1".
bool openAudio(AudioDevice& device, Mixer mixer);

/// The mixer does not run between these two. Only for an open device.
void lockAudio(const AudioDevice& device);
void unlockAudio(const AudioDevice& device);

/// Returns once the mixer has run for the last time. Does nothing to a closed device.
void closeAudio(AudioDevice& device);

} // namespace kestrovane
