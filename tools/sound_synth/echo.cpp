/*
 * Runs a circular delay line whose output is fed back through a one-pole low-pass.
 */
#include "tools/sound_synth/echo.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

// 0.75 beats at 120 bpm and 44100 Hz is 0.375 s, or 16538 samples; the minimum of one keeps at_ a
// valid index.
Echo::Echo(const EchoSettings& settings, double tempo, int sampleRate)
    : line_(std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(settings.beats * 60.0 / tempo * sampleRate)))),
      feedback_(settings.feedback),
      damp_(settings.damp) {}

float Echo::Process(float input) {
    const float delayed = line_[at_];
    lowPassed_ += (1.0f - damp_) * (delayed - lowPassed_);
    line_[at_] = input + feedback_ * lowPassed_;
    if (++at_ == line_.size()) at_ = 0;
    return delayed;
}

} // namespace sound_synth
