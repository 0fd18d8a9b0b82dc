#pragma once

#include "tools/sound_synth/noise.h"
#include "tools/sound_synth/score.h"

namespace sound_synth {

/// One band-limited waveform. Saw, square and pulse smooth their jumps with a polynomial step
/// (polyBLEP), which keeps high notes from folding back into harsh, unrelated tones.
class Oscillator {
public:
    Oscillator(Waveform wave, float width, double startPhase, std::uint32_t noiseSeed);

    /// The next sample; increment is the frequency in cycles per sample (below 0.5).
    float Next(double increment);

private:
    Waveform wave_;
    double width_;
    double phase_;
    Noise noise_;
};

} // namespace sound_synth
