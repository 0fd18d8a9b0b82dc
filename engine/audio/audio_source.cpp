/*
 * Connects a component to the audio system on first use, then passes its clip and settings to the
 * mixer and keeps the voice id that comes back. Stop and the queries never make that connection
 * themselves.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"

namespace engine {

AudioSystem& AudioSource::System() {
    if (!system_) {
        system_ = &runtime().System<AudioSystem>();
        system_->Add(this);
    }
    return *system_;
}

void AudioSource::Awake() {
    System();
    if (playOnAwake) Play();
}

void AudioSource::SetClip(const std::string& resourcePath) { clip = System().LoadClip(resourcePath); }

VoiceSettings AudioSource::Settings() const { return {mute ? 0.0f : volume, pitch, loop}; }

void AudioSource::Play() {
    AudioSystem& system = System();
    AudioMixer& mixer = system.mixer();
    // The old voice is stopped first because voice_ is overwritten below, after which nothing here
    // could reach it.
    mixer.Stop(voice_);
    sent_ = Settings();
    voice_ = mixer.Play(system.Playable(clip), sent_);
}

void AudioSource::Stop() {
    if (!system_) return;
    system_->mixer().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return system_ && voice_ != 0 && system_->mixer().IsPlaying(voice_); }

float AudioSource::time() const {
    return system_ && voice_ != 0 ? static_cast<float>(system_->mixer().Position(voice_)) : 0.0f;
}

} // namespace engine
