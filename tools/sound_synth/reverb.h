#pragma once

#include "tools/sound_synth/score.h"

#include <cstddef>
#include <vector>

namespace sound_synth {

/// A small room: parallel feedback combs with damping, then allpass stages that smear their
/// echoes into a wash. Only the reverberation comes out.
class Reverb {
public:
    Reverb(const ReverbSettings& settings, int sampleRate);

    float Process(float input);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_;
    float damp_;
};

} // namespace sound_synth
