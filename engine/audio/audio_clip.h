#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound decoded once at load into the mixer's own format (interleaved stereo float at 48000 Hz),
/// so that playing it costs no conversion on the audio thread.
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
    /// Frames that `frames` frames at sampleRate become at kSampleRate.
    static std::size_t ConvertedFrames(std::size_t frames, int sampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / kChannels; }
    /// Seconds at normal pitch.
    double length() const { return static_cast<double>(frames()) / kSampleRate; }

private:
    std::string name_;
    std::vector<float> samples_;
};

} // namespace engine
