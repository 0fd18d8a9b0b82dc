/*
 * Flattens a score's placements into notes timed in seconds, listed in placement order rather than
 * sorted by start, and converts MIDI numbers to hertz.
 */
#include "tools/sound_synth/arrangement.h"

#include <cmath>

namespace sound_synth {

double MidiToFrequency(int midiNote) { return 440.0 * std::exp2((midiNote - 69) / 12.0); }

std::vector<TimedNote> Arrange(const Score& score) {
    std::vector<TimedNote> notes;
    const double bar = score.barSeconds();
    for (const Placement& placement : score.placements) {
        const Pattern& pattern = score.patterns[placement.pattern];
        const double step = bar / pattern.grid;
        for (int copy = 0; copy < placement.repeat; ++copy) {
            // At 120 bpm in 4/4 a bar lasts 2 s, so copy 1 of a two-bar pattern placed at bar 4
            // starts at (4 + 1 * 2) * 2 = 12 s.
            const double origin = (placement.bar + copy * pattern.bars) * bar;
            for (const PatternNote& note : pattern.notes)
                notes.push_back({origin + note.step * step, note.length * step, note.midiNote + placement.transpose,
                                 note.velocity * placement.volume, pattern.instrument});
        }
    }
    return notes;
}

} // namespace sound_synth
