#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> stereoSamples)
    : name_(std::move(name)), samples_(std::move(stereoSamples)) {
    if (samples_.size() % kChannels != 0) samples_.pop_back();
}

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name, std::shared_ptr<const std::string> encoded,
                                               std::size_t sourceFrames, int sourceRate) {
    if (!encoded || sourceFrames == 0 || sourceRate <= 0) return nullptr;
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{});
    clip->encoded_ = std::move(encoded);
    clip->sourceFrames_ = sourceFrames;
    clip->sourceRate_ = sourceRate;
    return clip;
}

std::size_t AudioClip::ConvertedFrames(std::size_t frames, int sampleRate) {
    if (sampleRate <= 0) return 0;
    return static_cast<std::size_t>(
        std::llround(static_cast<long double>(frames) * kSampleRate / static_cast<long double>(sampleRate)));
}

std::shared_ptr<AudioClip> AudioClip::FromInterleaved(std::string name, const float* samples, std::size_t frames,
                                                      int channels, int sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate <= 0 || (frames > 0 && !samples)) return nullptr;
    const std::size_t outFrames = ConvertedFrames(frames, sampleRate);
    if (static_cast<double>(outFrames) > kMaxSeconds * kSampleRate) return nullptr;

    auto at = [&](std::int64_t frame, int side) {
        // Reading past either end repeats the edge sample, so the first and last frames keep their values.
        frame = std::clamp<std::int64_t>(frame, 0, static_cast<std::int64_t>(frames) - 1);
        const float v = samples[static_cast<std::size_t>(frame) * channels + (channels == 2 ? side : 0)];
        return std::isfinite(v) ? v : 0.0f;
    };

    std::vector<float> out(outFrames * kChannels);
    if (sampleRate == kSampleRate) {
        for (std::size_t i = 0; i < outFrames; ++i) {
            out[i * 2] = at(static_cast<std::int64_t>(i), 0);
            out[i * 2 + 1] = at(static_cast<std::int64_t>(i), 1);
        }
    } else {
        // Cubic (Catmull-Rom) interpolation: it passes through every source sample like linear
        // interpolation does, but leaves far less of the upsampling images that make 22 kHz
        // effects sound grainy. Sources above 48 kHz are not low-passed first; what that aliases
        // lies above the hearing range of the content this game ships.
        const double step = static_cast<double>(sampleRate) / kSampleRate;
        for (std::size_t i = 0; i < outFrames; ++i) {
            const double position = static_cast<double>(i) * step;
            const auto base = static_cast<std::int64_t>(position);
            const float t = static_cast<float>(position - static_cast<double>(base));
            for (int side = 0; side < 2; ++side) {
                const float p0 = at(base - 1, side);
                const float p1 = at(base, side);
                const float p2 = at(base + 1, side);
                const float p3 = at(base + 2, side);
                const float a = -0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3;
                const float b = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
                const float c = -0.5f * p0 + 0.5f * p2;
                out[i * 2 + side] = ((a * t + b) * t + c) * t + p1;
            }
        }
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(out));
}

} // namespace engine
