#pragma once

#include "tools/sound_synth/score.h"

#include <cstddef>
#include <vector>

namespace sound_synth {

/// A note of the arrangement in seconds, transposition and placement volume applied.
struct TimedNote {
    double start = 0.0;
    double duration = 0.0;
    int midiNote = 60;
    float velocity = 0.8f;
    std::size_t instrument = 0;
};

/// Every note of every placement, in the order the placements and patterns list them.
std::vector<TimedNote> Arrange(const Score& score);

/// Equal temperament with A4 (MIDI 69) at 440 Hz.
double MidiToFrequency(int midiNote);

} // namespace sound_synth
