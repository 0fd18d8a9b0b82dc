#pragma once

#include "tools/sound_synth/score.h"

namespace sound_synth {

/// A two-pole state-variable filter in its trapezoidal form, which stays stable and in tune
/// while the cutoff moves every few samples (filter envelopes).
class Filter {
public:
    Filter(FilterMode mode, int sampleRate);

    /// resonance 0..1; the cutoff is kept below the Nyquist frequency.
    void Set(double cutoff, double resonance);
    float Process(float input);

private:
    FilterMode mode_;
    double sampleRate_;
    double k_ = 2.0;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

} // namespace sound_synth
