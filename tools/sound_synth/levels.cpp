/*
 * Measures the level of a sample buffer, and scales or shortens it in place. Both shortening
 * functions resize first and then fade what remains, so the fade eats into kept samples and adds
 * no length.
 */
#include "tools/sound_synth/levels.h"

#include "tools/sound_synth/math_constants.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

namespace {

void FadeOutEnd(std::vector<float>& samples, double fadeSeconds, int sampleRate) {
    // A clip shorter than the fade is faded over its whole length, and an empty one is left alone.
    const std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(fadeSeconds * sampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        // A raised cosine ends with zero slope as well as zero level.
        const double x = static_cast<double>(i + 1) / fade;
        samples[samples.size() - fade + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * x));
    }
}

} // namespace

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

float Rms(const std::vector<float>& samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float sample : samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / samples.size()));
}

double DecibelsToGain(double decibels) { return std::pow(10.0, decibels / 20.0); }

void NormaliseToPeak(std::vector<float>& samples, float peakDb) {
    const float peak = Peak(samples);
    if (peak <= 0.0f) return;
    // A peak of 0.5 brought to -1 dB takes a gain of 0.891 / 0.5, about 1.78.
    const float gain = static_cast<float>(DecibelsToGain(peakDb) / peak);
    for (float& sample : samples) sample *= gain;
}

void TrimEnd(std::vector<float>& samples, float thresholdDb, double fadeSeconds, int sampleRate) {
    // At -60 dB the threshold is a thousandth of the peak. A silent clip gets a threshold of 0 and
    // is trimmed to nothing, because the loop also drops samples equal to it.
    const float threshold = Peak(samples) * static_cast<float>(DecibelsToGain(thresholdDb));
    std::size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) <= threshold) --end;
    samples.resize(end);
    FadeOutEnd(samples, fadeSeconds, sampleRate);
}

void CutTo(std::vector<float>& samples, double maxSeconds, double fadeSeconds, int sampleRate) {
    const std::size_t most = static_cast<std::size_t>(maxSeconds * sampleRate);
    if (samples.size() <= most) return;
    samples.resize(most);
    FadeOutEnd(samples, fadeSeconds, sampleRate);
}

} // namespace sound_synth
