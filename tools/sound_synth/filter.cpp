#include "tools/sound_synth/filter.h"

#include "tools/sound_synth/math_constants.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

Filter::Filter(FilterMode mode, int sampleRate) : mode_(mode), sampleRate_(sampleRate) { Set(1000.0, 0.0); }

void Filter::Set(double cutoff, double resonance) {
    const double limited = std::clamp(cutoff, 10.0, sampleRate_ * 0.45);
    const double g = std::tan(kPi * limited / sampleRate_);
    // Damping 2 is no resonance; it never quite reaches 0, where the filter would ring for ever.
    k_ = 2.0 - 1.9 * std::clamp(resonance, 0.0, 1.0);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Filter::Process(float input) {
    if (mode_ == FilterMode::None) return input;
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
    case FilterMode::LowPass:
        return static_cast<float>(v2);
    case FilterMode::HighPass:
        return static_cast<float>(input - k_ * v1 - v2);
    case FilterMode::BandPass:
        // Scaled so that the centre frequency passes at full level whatever the resonance.
        return static_cast<float>(k_ * v1);
    case FilterMode::None:
        break;
    }
    return input;
}

} // namespace sound_synth
