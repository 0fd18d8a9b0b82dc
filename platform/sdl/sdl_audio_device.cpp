#include "platform/sdl/sdl_audio_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

#include <SDL.h>

#include <cstring>

namespace platform {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(engine::AudioMixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio unavailable: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));

    SDL_AudioSpec wanted;
    SDL_zero(wanted);
    wanted.freq = engine::AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = engine::AudioClip::kChannels;
    // About 21 ms: short enough that a tap's sound follows the tap, long enough not to starve on phones.
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained;
    SDL_zero(obtained);
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer always gets
    // the format it writes.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->device_ = id;
    device->sampleRate_ = obtained.freq;
    device->bufferFrames_ = obtained.samples;
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ == 0) return;
    // Waits for a callback in progress, so the mixer is not touched after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pause(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

void SdlAudioDevice::Callback(void* userdata, std::uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioDevice*>(userdata);
    const int frameBytes = static_cast<int>(sizeof(float)) * engine::AudioClip::kChannels;
    const int frames = length / frameBytes;
    self->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
    // A buffer that is not a whole number of frames (never seen, but SDL does not promise it) ends in silence.
    const int rest = length - frames * frameBytes;
    if (rest > 0) std::memset(stream + frames * frameBytes, 0, static_cast<std::size_t>(rest));
}

} // namespace platform
