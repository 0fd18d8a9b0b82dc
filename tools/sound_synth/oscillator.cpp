#include "tools/sound_synth/oscillator.h"

#include "tools/sound_synth/math_constants.h"

#include <cmath>

namespace sound_synth {

namespace {

/// The correction that turns a naive jump at phase 0 into a smooth step spread over one sample
/// either side of it.
double PolyBlep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

} // namespace

Oscillator::Oscillator(Waveform wave, float width, double startPhase, std::uint32_t noiseSeed)
    : wave_(wave), width_(width), phase_(Wrap(startPhase)), noise_(noiseSeed) {}

float Oscillator::Next(double increment) {
    double value = 0.0;
    switch (wave_) {
    case Waveform::None:
        return 0.0f;
    case Waveform::Noise:
        return noise_.Next();
    case Waveform::Sine:
        value = std::sin(kTwoPi * phase_);
        break;
    case Waveform::Triangle:
        // Its corners are soft enough that the aliasing of a naive triangle stays inaudible.
        value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
        break;
    case Waveform::Saw:
        value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, increment);
        break;
    case Waveform::Square:
    case Waveform::Pulse: {
        const double width = wave_ == Waveform::Square ? 0.5 : width_;
        value = phase_ < width ? 1.0 : -1.0;
        value += PolyBlep(phase_, increment);
        value -= PolyBlep(Wrap(phase_ + 1.0 - width), increment);
        // Centre the pulse so that narrow ones carry no offset.
        value -= 2.0 * width - 1.0;
        break;
    }
    }
    phase_ = Wrap(phase_ + increment);
    return static_cast<float>(value);
}

} // namespace sound_synth
