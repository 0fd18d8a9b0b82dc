// The sound scores of tools/sound_synth (content sources rendered at build time): a bad line is a
// ScoreError, never a crash, a hang or a huge allocation.
#include "tools/sound_synth/score_parser.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const sound_synth::Score score = sound_synth::ParseScore(fuzz::Text(data, size));
        (void)score;
    } catch (const sound_synth::ScoreError&) {
    }
    return 0;
}
