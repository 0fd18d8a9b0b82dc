#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

#include <memory>
#include <string>

namespace engine {

class AudioSystem;

/// Plays one clip at a time from its object. Changes to volume, pitch, loop and mute while playing
/// reach the mixer in the same frame, after the updates; a new clip is taken on the next Play.
class AudioSource : public Component {
public:
    /// Null plays nothing.
    std::shared_ptr<const AudioClip> clip;
    /// 0..1.
    float volume = 1.0f;
    /// Playback rate: 1 as recorded, 0.5 half speed and an octave down, 2 double speed.
    float pitch = 1.0f;
    bool loop = false;
    /// Silent but still running, so that unmuting picks the sound up where it would be.
    bool mute = false;
    /// Starts the clip when the object wakes.
    bool playOnAwake = false;

    void Awake() override;

    /// Looks the clip up by resource path ("Sounds/button"); a missing clip leaves null.
    void SetClip(const std::string& resourcePath);

    /// From the beginning, also when already playing.
    void Play();
    void Stop();
    /// False once a non-looping clip has played out.
    bool isPlaying() const;
    /// Seconds into the clip; 0 when not playing. (The game clock stays reachable as runtime().time().)
    float time() const;

private:
    friend class AudioSystem;
    AudioSystem& System();
    VoiceSettings Settings() const;

    AudioSystem* system_ = nullptr;
    VoiceId voice_ = 0;
    VoiceSettings sent_;
};

} // namespace engine
