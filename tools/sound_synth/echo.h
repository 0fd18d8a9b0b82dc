#pragma once

#include "tools/sound_synth/score.h"

#include <cstddef>
#include <vector>

namespace sound_synth {

/// A feedback delay whose repeats grow darker, like a tape echo: only the echoes come out.
class Echo {
public:
    Echo(const EchoSettings& settings, double tempo, int sampleRate);

    float Process(float input);

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float feedback_;
    float damp_;
    float lowPassed_ = 0.0f;
};

} // namespace sound_synth
