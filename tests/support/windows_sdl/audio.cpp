// One device that asks for samples at about the pace of a sound card, and throws them away.

#include "support/windows_sdl/stand_in.h"

#include <mutex>
#include <thread>
#include <vector>

namespace kestrovane {
namespace {

SDL_AudioSpec format;
std::mutex deviceLock;
std::jthread player;

void play(const std::stop_token& stop) {
    std::vector<Uint8> buffer(format.samples * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8);
    while (!stop.stop_requested()) {
        Sleep(1000 * format.samples / format.freq);
        const std::lock_guard lock(deviceLock);
        format.callback(format.userdata, buffer.data(), static_cast<int>(buffer.size()));
    }
}

} // namespace

extern "C" {

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* /*name*/, int /*capture*/, const SDL_AudioSpec* wanted,
                                      SDL_AudioSpec* /*obtained*/, int /*allowedChanges*/) {
    format = *wanted;
    return 1;
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID /*device*/, int pause) {
    player = pause ? std::jthread() : std::jthread(play);
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID device) {
    SDL_PauseAudioDevice(device, SDL_TRUE);
}

void SDL_LockAudioDevice(SDL_AudioDeviceID /*device*/) {
    deviceLock.lock();
}

void SDL_UnlockAudioDevice(SDL_AudioDeviceID /*device*/) {
    deviceLock.unlock();
}

} // extern "C"

} // namespace kestrovane
