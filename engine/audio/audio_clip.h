#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound the mixer plays. Either decoded once at load into the mixer's own format (interleaved
/// stereo float at 48000 Hz), so that playing it costs no conversion on the audio thread; or
/// streamed: only the encoded file is kept, and each voice that plays it decodes a little ahead.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    /// Longer sounds are refused at load: decoded they would take hundreds of megabytes on a phone,
    /// and a corrupt header claiming hours must not turn into an allocation that size.
    static constexpr double kMaxSeconds = 600.0;

    /// samples: interleaved left/right pairs at kSampleRate.
    AudioClip(std::string name, std::vector<float> stereoSamples);

    /// Builds a clip from decoded PCM of 1 or 2 channels at any rate: mono is copied to both sides,
    /// other rates are resampled, and values that are not finite become silence. Null when the
    /// channel count or rate is unusable or the result would exceed kMaxSeconds.
    static std::shared_ptr<AudioClip> FromInterleaved(std::string name, const float* samples, std::size_t frames,
                                                      int channels, int sampleRate);
    /// A streamed Ogg Vorbis clip of sourceFrames frames at sourceRate (see VorbisDecoder::OpenStreamed).
    static std::shared_ptr<AudioClip> Streamed(std::string name, std::shared_ptr<const std::string> encoded,
                                               std::size_t sourceFrames, int sourceRate);
    /// Frames that `frames` frames at sampleRate become at kSampleRate.
    static std::size_t ConvertedFrames(std::size_t frames, int sampleRate);

    const std::string& name() const { return name_; }
    /// Empty for a streamed clip.
    const std::vector<float>& samples() const { return samples_; }
    /// Frames at kSampleRate (for a streamed clip, what its frames would become).
    std::size_t frames() const { return encoded_ ? ConvertedFrames(sourceFrames_, sourceRate_) : samples_.size() / kChannels; }
    /// Seconds at normal pitch.
    double length() const {
        return encoded_ ? static_cast<double>(sourceFrames_) / sourceRate_ : static_cast<double>(frames()) / kSampleRate;
    }

    bool streamed() const { return encoded_ != nullptr; }
    /// The encoded file of a streamed clip.
    const std::shared_ptr<const std::string>& encoded() const { return encoded_; }
    /// Frames and rate as the streamed file holds them; kSampleRate and frames() for a decoded clip.
    std::size_t sourceFrames() const { return encoded_ ? sourceFrames_ : frames(); }
    int sourceRate() const { return encoded_ ? sourceRate_ : kSampleRate; }

private:
    std::string name_;
    std::vector<float> samples_;
    std::shared_ptr<const std::string> encoded_;
    std::size_t sourceFrames_ = 0;
    int sourceRate_ = kSampleRate;
};

} // namespace engine
