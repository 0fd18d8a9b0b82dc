#pragma once

#include "tools/sound_synth/score.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound_synth {

struct VoiceNote {
    double frequency = 440.0;
    /// Seconds the note is held; the release rings on after it.
    double duration = 0.25;
    float velocity = 0.8f;
    /// Noise and free-running phases come from here, so each note is reproducible.
    std::uint32_t seed = 1;
};

/// One note of an instrument, from its start for as long as it rings, but never more than
/// maxSamples.
std::vector<float> RenderVoice(const Patch& patch, const VoiceNote& note, int sampleRate, std::size_t maxSamples);

} // namespace sound_synth
