#pragma once

#include "tools/sound_synth/score.h"

#include <vector>

namespace sound_synth {

/// The whole score as mono samples at score.sampleRate, its loudest sample at score.peakDb.
///
/// A loop comes out exactly score.bars long, and whatever rings past its end (release tails,
/// echoes, reverb) is folded onto its start, so that played end to start it never clicks or
/// drops out. A one-shot runs until its last note and effects have died away (at most maxLength).
std::vector<float> RenderScore(const Score& score);

} // namespace sound_synth
