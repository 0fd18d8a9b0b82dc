#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_stream.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Names one playing sound in the mixer; 0 names none. Ids are never reused, so a stale id
/// simply finds nothing.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    /// 0..1.
    float volume = 1.0f;
    /// Playback rate: 1 as recorded, 0.5 half speed and an octave down, 2 double speed.
    float pitch = 1.0f;
    bool loop = false;
};

/// Sums any number of playing clips into interleaved stereo float at AudioClip::kSampleRate.
///
/// The audio device calls Mix from its own thread while the game thread starts and changes voices,
/// so every call takes one mutex, and only briefly: Mix allocates and frees nothing, and clips
/// that finish are handed back to the game thread (Collect) to be released there.
class AudioMixer {
public:
    static constexpr float kMinPitch = 1.0f / 64.0f;
    static constexpr float kMaxPitch = 16.0f;

    AudioMixer();

    /// Starts the clip from its beginning. 0 (and nothing plays) for a null or empty clip.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    /// Volume changes glide over a millisecond or so instead of jumping, which would click.
    void Update(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void StopAll();

    /// False once a non-looping clip has played out, after Stop, and for unknown ids.
    bool IsPlaying(VoiceId voice) const;
    /// Seconds into the clip (clip time: at pitch 2 it runs twice as fast as the wall clock);
    /// 0 when the voice is not playing.
    double Position(VoiceId voice) const;
    int playingCount() const;

    void SetMasterVolume(float volume);
    float masterVolume() const;
    /// While paused, Mix writes silence and no voice moves on (the application is in the background).
    void SetPaused(bool paused);
    bool paused() const;

    /// Writes `frames` stereo frames to out (2 x frames floats) and moves every voice on.
    void Mix(float* out, int frames);
    /// Moves every voice on as Mix would, without making sound: playback without an audio device.
    void Advance(int frames);
    /// Releases the clips of voices that have finished. Call from the game thread now and then.
    /// Names the streamed clips that stopped because their file turned out damaged, once each.
    std::vector<std::string> Collect();

    /// Whether Play opens a decoder for a streamed clip (true by default). Without a device nothing
    /// is heard, so a headless run leaves it off and its streamed voices only move on in time.
    void SetStreaming(bool streaming);
    /// Stereo frames a streamed voice decodes at a time on the audio thread (about 85 ms at 48 kHz).
    static constexpr int kStreamChunkFrames = 4096;
private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        const float* samples = nullptr;
        std::int64_t frames = 0;
        double position = 0.0;
        float pitch = 1.0f;
        float gain = 1.0f;
        float targetGain = 1.0f;
        bool loop = false;
        bool active = false;
        /// Source frames per mixer frame at pitch 1: 1 for decoded clips.
        double rateRatio = 1.0;
        /// Set for a streamed clip while it plays with a decoder. position then counts frames
        /// decoded since the start, through every loop; window holds frames from windowStart on.
        std::unique_ptr<VorbisStream> stream;
        std::vector<float> window;
        std::int64_t windowStart = 0;
        std::int64_t windowFrames = 0;
        bool streamEnded = false;
        bool streamFailed = false;
    };

    Voice* FindLocked(VoiceId voice);
    const Voice* FindLocked(VoiceId voice) const;
    static void MixVoice(Voice& voice, float* out, int frames);
    static void MixStreamVoice(Voice& voice, float* out, int frames);
    static bool FillWindow(Voice& voice, std::int64_t keepFrom);
    static void AdvanceVoice(Voice& voice, double frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
    bool streaming_ = true;
};

} // namespace engine
