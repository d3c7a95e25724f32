/*
 * Plays the mixer's sound through SDL, whose functions are bound by name when audio is opened.
 * `openAudio` checks for mute, loads the library, starts the subsystem and opens the device; a
 * failure at any step goes to `closeAudio`, which undoes what was done. SDL then calls
 * `audioCallback` from its own thread, and `lockAudio` keeps that out until `unlockAudio`. The
 * `AudioDevice` must not move while open, since SDL holds a pointer to its mixer.
 */
#include "platform/audio_device.h"

#include "platform/process.h"

namespace kestrovane {
namespace {

constexpr std::size_t channelCount = 2;

void audioCallback(void* userData, Uint8* stream, int byteLength) {
    const Mixer& mixer = *static_cast<const Mixer*>(userData);
    // The length covers both channels: 4096 bytes are 512 frames, or 1024 floats.
    const std::size_t frameCount = static_cast<std::size_t>(byteLength) / (channelCount * sizeof(float));
    mixer.fill(mixer.context, {reinterpret_cast<float*>(stream), frameCount * channelCount});
}

bool muted() {
    const std::optional<SystemText> mute = environmentVariable("KESTROVANE_MUTE");
    // Just "1" mutes; "0" or "true" leaves the sound on.
    return mute && mute->view() == "1";
}

bool loadAudioFunctions(AudioDevice& device) {
    device.library = loadLibrary(sdlFileName);
    // clang-format off
    return device.library
        && bindFunction(device.library, "SDL_InitSubSystem", device.initSubSystem)
        && bindFunction(device.library, "SDL_QuitSubSystem", device.quitSubSystem)
        && bindFunction(device.library, "SDL_OpenAudioDevice", device.open)
        && bindFunction(device.library, "SDL_CloseAudioDevice", device.close)
        && bindFunction(device.library, "SDL_PauseAudioDevice", device.pause)
        && bindFunction(device.library, "SDL_LockAudioDevice", device.lock)
        && bindFunction(device.library, "SDL_UnlockAudioDevice", device.unlock);
    // clang-format on
}

bool startAudio(AudioDevice& device) {
    // Remembered so that `closeAudio` quits the subsystem only if it was started here.
    device.audioStarted = device.initSubSystem(SDL_INIT_AUDIO) == 0;
    return device.audioStarted;
}

bool openDevice(AudioDevice& device, Mixer mixer) {
    // Stored before opening, because the callback is given the address of this copy and the
    // parameter is gone after the return.
    device.mixer = mixer;
    const SDL_AudioSpec wanted{.freq = 48'000,
                               .format = AUDIO_F32LSB,
                               .channels = channelCount,
                               .samples = 512,
                               .callback = audioCallback,
                               .userdata = &device.mixer};
    // The null name asks for the default device. The final 0 allows no changes, so SDL converts
    // where needed and the callback can count on stereo floats.
    device.id = device.open(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    return device.id != 0;
}

} // namespace

bool openAudio(AudioDevice& device, Mixer mixer) {
    if (muted() || !loadAudioFunctions(device) || !startAudio(device) || !openDevice(device, mixer)) {
        closeAudio(device);
        return false;
    }
    // SDL opens a device paused, so the callback's sound starts here.
    device.pause(device.id, SDL_FALSE);
    return true;
}

void lockAudio(const AudioDevice& device) {
    device.lock(device.id);
}

void unlockAudio(const AudioDevice& device) {
    device.unlock(device.id);
}

void closeAudio(AudioDevice& device) {
    // The device goes before the subsystem, and the library last, since the function pointers lead
    // into it.
    if (device.id != 0) {
        device.close(device.id);
    }
    if (device.audioStarted) {
        device.quitSubSystem(SDL_INIT_AUDIO);
    }
    freeLibrary(device.library);
    // Clears the id and the flag, so a second close does not call into the freed library.
    device = {};
}

} // namespace kestrovane
