#include "engine/audio/audio_mixer.h"

#include "engine/audio/vorbis_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// A full-scale volume change takes this many frames (1.3 ms): quick enough to count as at once,
// slow enough not to click.
constexpr float kGainStep = 1.0f / 64.0f;

// Below the knee the signal passes untouched; above it, it bends smoothly towards full scale, so
// that many loud voices at once distort gently instead of clipping hard.
constexpr float kKnee = 0.8f;

float SoftClip(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kKnee) return x;
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
    return x < 0.0f ? -bent : bent;
}

float ClampPitch(float pitch) {
    if (!(pitch >= AudioMixer::kMinPitch)) return AudioMixer::kMinPitch; // also catches NaN
    return std::min(pitch, AudioMixer::kMaxPitch);
}

float ClampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;
    return std::min(volume, 1.0f);
}

} // namespace

AudioMixer::AudioMixer() {
    // Enough for every sound a screen plays at once, so Play rarely grows the list under the lock.
    voices_.reserve(64);
}

AudioMixer::Voice* AudioMixer::FindLocked(VoiceId voice) {
    if (voice == 0) return nullptr;
    for (Voice& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::FindLocked(VoiceId voice) const {
    return const_cast<AudioMixer*>(this)->FindLocked(voice);
}

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip || clip->frames() == 0) return 0;
    // Opened here on the game thread, so that the audio thread only ever decodes.
    std::unique_ptr<VorbisStream> stream;
    if (clip->streamed() && streaming_) {
        std::string error;
        stream = VorbisStream::Open(clip->encoded(), error);
        if (!stream) return 0; // the headers read at load; a stream that fails now is silence
    }
    std::shared_ptr<const AudioClip> released;
    std::unique_ptr<VorbisStream> releasedStream;
    std::lock_guard lock(mutex_);
    Voice* slot = nullptr;
    for (Voice& v : voices_) {
        if (!v.active) {
            slot = &v;
            break;
        }
    }
    if (!slot) slot = &voices_.emplace_back();
    // The clip a reused slot still holds is freed after the lock is let go (released outlives lock).
    released = std::move(slot->clip);
    releasedStream = std::move(slot->stream);
    slot->id = nextId_++;
    slot->samples = clip->samples().data();
    slot->frames = static_cast<std::int64_t>(clip->sourceFrames());
    slot->rateRatio = static_cast<double>(clip->sourceRate()) / AudioClip::kSampleRate;
    slot->stream = std::move(stream);
    slot->windowStart = 0;
    slot->windowFrames = 0;
    slot->streamEnded = false;
    slot->streamFailed = false;
    if (slot->stream && slot->window.size() < static_cast<std::size_t>(kStreamChunkFrames) * 2) {
        slot->window.resize(static_cast<std::size_t>(kStreamChunkFrames) * 2);
    }
    slot->clip = std::move(clip);
    slot->position = 0.0;
    slot->pitch = ClampPitch(settings.pitch);
    slot->gain = slot->targetGain = ClampVolume(settings.volume);
    slot->loop = settings.loop;
    slot->active = true;
    return slot->id;
}

void AudioMixer::Update(VoiceId voice, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    Voice* v = FindLocked(voice);
    if (!v || !v->active) return;
    v->pitch = ClampPitch(settings.pitch);
    v->targetGain = ClampVolume(settings.volume);
    v->loop = settings.loop;
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    if (Voice* v = FindLocked(voice)) v->active = false;
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.active = false;
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = FindLocked(voice);
    return v && v->active;
}

double AudioMixer::Position(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = FindLocked(voice);
    if (!v || !v->active) return 0.0;
    const double sourceRate = v->rateRatio * AudioClip::kSampleRate;
    // A stream's position runs on through its loops.
    const double position = v->stream ? std::fmod(v->position, static_cast<double>(v->frames)) : v->position;
    return position / sourceRate;
}

int AudioMixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = ClampVolume(volume);
}

float AudioMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool AudioMixer::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames) {
    const float* s = v.samples;
    const std::int64_t length = v.frames;
    for (int i = 0; i < frames; ++i) {
        const auto index = static_cast<std::int64_t>(v.position);
        const float t = static_cast<float>(v.position - static_cast<double>(index));
        // The frame after the last is the first again when looping, so the wrap is seamless;
        // otherwise the sound fades into silence over its last interpolated frame.
        float nextLeft = 0.0f;
        float nextRight = 0.0f;
        if (index + 1 < length) {
            nextLeft = s[(index + 1) * 2];
            nextRight = s[(index + 1) * 2 + 1];
        } else if (v.loop) {
            nextLeft = s[0];
            nextRight = s[1];
        }
        const float left = s[index * 2] + (nextLeft - s[index * 2]) * t;
        const float right = s[index * 2 + 1] + (nextRight - s[index * 2 + 1]) * t;
        if (v.gain != v.targetGain) v.gain += std::clamp(v.targetGain - v.gain, -kGainStep, kGainStep);
        out[i * 2] += left * v.gain;
        out[i * 2 + 1] += right * v.gain;

        v.position += v.pitch;
        if (v.position >= static_cast<double>(length)) {
            if (!v.loop) {
                v.active = false;
                return;
            }
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
    }
}

bool AudioMixer::FillWindow(Voice& v, std::int64_t keepFrom) {
    // Frames before keepFrom are behind the voice for good: move the rest to the front and decode
    // after them, rewinding at the end of a looping file so that the loop has no seam.
    const std::int64_t drop = std::clamp<std::int64_t>(keepFrom - v.windowStart, 0, v.windowFrames);
    if (drop > 0) {
        std::memmove(v.window.data(), v.window.data() + drop * 2,
                     sizeof(float) * 2 * static_cast<std::size_t>(v.windowFrames - drop));
        v.windowStart += drop;
        v.windowFrames -= drop;
    }
    const auto capacity = static_cast<std::int64_t>(v.window.size() / 2);
    bool rewound = false;
    while (v.windowFrames < capacity && !v.streamEnded) {
        const int got = v.stream->ReadStereo(v.window.data() + v.windowFrames * 2,
                                             static_cast<int>(capacity - v.windowFrames));
        if (got < 0) {
            v.streamFailed = v.streamEnded = true;
        } else if (got > 0) {
            v.windowFrames += got;
            rewound = false;
        } else if (v.loop && !rewound && v.stream->Rewind()) {
            rewound = true; // twice in a row without a frame: nothing to loop
        } else {
            v.streamEnded = true;
        }
    }
    return v.windowFrames > 0;
}

void AudioMixer::MixStreamVoice(Voice& v, float* out, int frames) {
    const double step = static_cast<double>(v.pitch) * v.rateRatio;
    for (int i = 0; i < frames; ++i) {
        const auto index = static_cast<std::int64_t>(v.position);
        if (index + 1 >= v.windowStart + v.windowFrames && !v.streamEnded) FillWindow(v, index);
        if (index >= v.windowStart + v.windowFrames || v.streamFailed) {
            v.active = false;
            return;
        }
        const float* s = v.window.data() + (index - v.windowStart) * 2;
        const bool hasNext = index + 1 < v.windowStart + v.windowFrames;
        const float t = static_cast<float>(v.position - static_cast<double>(index));
        const float nextLeft = hasNext ? s[2] : 0.0f;
        const float nextRight = hasNext ? s[3] : 0.0f;
        if (v.gain != v.targetGain) v.gain += std::clamp(v.targetGain - v.gain, -kGainStep, kGainStep);
        out[i * 2] += (s[0] + (nextLeft - s[0]) * t) * v.gain;
        out[i * 2 + 1] += (s[1] + (nextRight - s[1]) * t) * v.gain;
        v.position += step;
    }
}

void AudioMixer::AdvanceVoice(Voice& v, double frames) {
    v.gain = v.targetGain;
    v.position += frames * v.pitch * v.rateRatio;
    const auto length = static_cast<double>(v.frames);
    if (v.position < length) return;
    if (v.loop) {
        v.position = std::fmod(v.position, length);
    } else {
        v.active = false;
    }
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Voice& v : voices_) {
        if (!v.active) continue;
        if (v.stream) {
            MixStreamVoice(v, out, frames);
        } else if (v.samples) {
            MixVoice(v, out, frames);
        } else {
            AdvanceVoice(v, frames); // a streamed clip started while streaming was off: silent
        }
    }
    const float master = masterVolume_;
    for (int i = 0; i < frames * 2; ++i) out[i] = SoftClip(out[i] * master);
}

void AudioMixer::Advance(int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    if (paused_) return;
    for (Voice& v : voices_) {
        if (v.active) AdvanceVoice(v, frames);
    }
}

std::vector<std::string> AudioMixer::Collect() {
    // Moved out under the lock, freed after it: freeing a clip's samples can take a while.
    std::vector<std::shared_ptr<const AudioClip>> released;
    std::vector<std::unique_ptr<VorbisStream>> closed;
    std::vector<std::string> damaged;
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.active && v.clip) {
            if (v.streamFailed) damaged.push_back(v.clip->name());
            v.streamFailed = false;
            released.push_back(std::move(v.clip));
            if (v.stream) closed.push_back(std::move(v.stream));
            v.samples = nullptr;
        }
    }
    return damaged;
}

void AudioMixer::SetStreaming(bool streaming) {
    std::lock_guard lock(mutex_);
    streaming_ = streaming;
}

} // namespace engine
