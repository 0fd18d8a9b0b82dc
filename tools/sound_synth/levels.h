#pragma once

#include <vector>

namespace sound_synth {

float Peak(const std::vector<float>& samples);
float Rms(const std::vector<float>& samples);
double DecibelsToGain(double decibels);

/// Scales so that the loudest sample sits at peakDb dBFS. Silence stays silence.
void NormaliseToPeak(std::vector<float>& samples, float peakDb);

/// Drops the quiet end (below thresholdDb under the peak) and fades the last fadeSeconds to 0,
/// so that a one-shot ends neither with dead air nor with a click.
void TrimEnd(std::vector<float>& samples, float thresholdDb, double fadeSeconds, int sampleRate);

/// Cuts to at most maxSeconds, fading out over fadeSeconds.
void CutTo(std::vector<float>& samples, double maxSeconds, double fadeSeconds, int sampleRate);

} // namespace sound_synth
