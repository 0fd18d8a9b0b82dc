#include "tools/sound_synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

namespace {

// -80 dB: below the 16-bit floor once the clip is normalised, so stopping there cannot be heard.
constexpr double kSilence = 1e-4;
// A sudden start or stop clicks; a millisecond is too short to hear as a fade.
constexpr double kShortestRamp = 0.001;

double FallFactor(double seconds, int sampleRate) {
    return std::exp(-1.0 / (std::max(seconds, kShortestRamp) * sampleRate));
}

} // namespace

Envelope::Envelope(float attack, float decay, float sustain, float release, int sampleRate)
    : attackStep_(1.0 / (std::max<double>(attack, kShortestRamp) * sampleRate)),
      decayFactor_(FallFactor(decay, sampleRate)),
      releaseFactor_(FallFactor(release, sampleRate)),
      sustain_(sustain) {}

double Envelope::ReleaseSeconds(float release) {
    return std::max<double>(release, kShortestRamp) * -std::log(kSilence);
}

void Envelope::NoteOff() { stage_ = Stage::Release; }

float Envelope::Next() {
    switch (stage_) {
    case Stage::Attack:
        level_ += attackStep_;
        if (level_ >= 1.0) {
            level_ = 1.0;
            stage_ = Stage::Decay;
        }
        break;
    case Stage::Decay:
        level_ = sustain_ + (level_ - sustain_) * decayFactor_;
        if (sustain_ <= 0.0 && level_ < kSilence) finished_ = true;
        break;
    case Stage::Release:
        level_ *= releaseFactor_;
        if (level_ < kSilence) finished_ = true;
        break;
    }
    if (finished_) level_ = 0.0;
    return static_cast<float>(level_);
}

} // namespace sound_synth
