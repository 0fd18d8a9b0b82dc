#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_decode_queue.h"
#include "engine/core/runtime_system.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;
class Runtime;

/// Owns the mixer, the loaded clips and the audio sources of the runtime.
///
/// With no audio device (headless runs, tests) it moves playback on by each frame's real time, so
/// that sounds end when they would have; once a device is attached, the device's pulls do that.
class AudioSystem : public RuntimeSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& mixer() { return mixer_; }

    /// "Sounds/button" finds "Sounds/button.wav" or "Sounds/button.ogg" in the content. Loaded once
    /// and kept; a clip that is missing or unreadable logs one warning and is null from then on.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& resourcePath);
    /// Ogg clips longer than this stream as they play instead of being decoded at load.
    static constexpr double kDecodedUpToSeconds = 5.0;

    /// From now on, short Ogg effects loaded with a device attached are not decoded at load: each
    /// waits until it is first played or until DecodeWaitingSlice reaches it (see ClipDecodeQueue),
    /// so that a start does not spend its first screen's time decoding every sound.
    void DecodeEffectsLater() { decodeLater_ = true; }
    /// Decodes a slice (kDecodeSliceFrames) of the effects still waiting; false when none waits.
    /// Meant for once a frame, when the game can spare the time.
    bool DecodeWaitingSlice() { return waiting_.DecodeSlice(kDecodeSliceFrames); }
    /// About 190 ms of sound at 44.1 kHz: a few milliseconds of decoding on a phone, so that no
    /// frame is missed for it; at 60 frames a second the game's effects are all decoded within
    /// about six seconds of the menu (twenty at the 17 a browser without a GPU manages).
    static constexpr int kDecodeSliceFrames = 8192;
    std::size_t waitingEffects() const { return waiting_.waiting(); }
    /// What the mixer plays for `clip`: itself, or for an effect still waiting, that effect decoded
    /// now (the first time it is played costs its decoding).
    std::shared_ptr<const AudioClip> Playable(const std::shared_ptr<const AudioClip>& clip) {
        return waiting_.Playable(clip);
    }

    /// Tells WAV from Ogg Vorbis by the file's first bytes and decodes the whole file.
    static std::shared_ptr<AudioClip> DecodeClip(std::string_view bytes, const std::string& name, std::string& error);

    /// A device that pulls from mixer() is running (true) or has gone (false). The device must be
    /// closed before this system goes, as it calls the mixer from its own thread.
    void AttachDevice(bool attached);
    bool deviceAttached() const { return deviceAttached_; }

    void Add(AudioSource* source);

    void OnInput(Input& input) override;
    void OnAnimationStep() override;
    void OnComponentRemoved(Component* component) override;

private:
    /// What LoadClip keeps of a file: WAV decoded; Ogg streamed, or decoded when short and heard.
    std::shared_ptr<AudioClip> LoadDecodedOrStreamed(std::string& bytes, const std::string& name, std::string& error);

    Runtime& runtime_;
    AudioMixer mixer_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::vector<AudioSource*> sources_;
    ClipDecodeQueue waiting_;
    bool decodeLater_ = false;
    bool deviceAttached_ = false;
    bool applicationPaused_ = false;
    double pendingFrames_ = 0.0;
};

} // namespace engine
