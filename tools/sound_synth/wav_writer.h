#pragma once

#include <string>
#include <vector>

namespace sound_synth {

/// A mono 16-bit PCM WAV file's bytes. Samples beyond full scale are held at full scale.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

} // namespace sound_synth
