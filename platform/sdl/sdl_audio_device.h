#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AudioMixer;
}

namespace platform {

/// The default audio output, fed by an engine::AudioMixer from SDL's audio thread: float32 stereo
/// at 48000 Hz (SDL converts if the hardware wants something else), about 1024 frames a buffer.
class SdlAudioDevice {
public:
    /// Starts the audio subsystem and playback. Null, with the reason in error, when there is no
    /// device to open (machines without sound): the game then runs silent. The mixer must outlive
    /// the device.
    static std::unique_ptr<SdlAudioDevice> Open(engine::AudioMixer& mixer, std::string& error);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Stops pulling from the mixer (true) or resumes (false).
    void Pause(bool paused);
    int sampleRate() const { return sampleRate_; }
    int bufferFrames() const { return bufferFrames_; }

private:
    explicit SdlAudioDevice(engine::AudioMixer& mixer) : mixer_(mixer) {}
    static void Callback(void* userdata, std::uint8_t* stream, int length);

    engine::AudioMixer& mixer_;
    std::uint32_t device_ = 0;
    int sampleRate_ = 0;
    int bufferFrames_ = 0;
};

} // namespace platform
