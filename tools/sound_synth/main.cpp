// Renders one score to a WAV file:  sound_synth <score.txt> <out.wav> [--solo <instrument>]
// The build turns every score under sources/ into content/Sounds/<name>.ogg this way; --solo
// silences every other instrument, to balance a mix by looking at one part at a time.

#include "tools/sound_synth/mixer.h"
#include "tools/sound_synth/score_parser.h"
#include "tools/sound_synth/wav_writer.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--solo")) {
        std::cerr << "usage: sound_synth <score.txt> <out.wav> [--solo <instrument>]\n";
        return 2;
    }
    const std::string sourcePath = argv[1];
    const std::string outPath = argv[2];
    const std::string solo = argc == 5 ? argv[4] : "";
    std::ifstream source(sourcePath, std::ios::binary);
    if (!source) {
        std::cerr << sourcePath << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << source.rdbuf();

    sound_synth::Score score;
    try {
        score = sound_synth::ParseScore(text.str());
    } catch (const sound_synth::ScoreError& error) {
        // file:line: message, the form editors jump to.
        std::cerr << sourcePath << ":" << error.line() << ": " << error.problem() << "\n";
        return 1;
    }
    if (!solo.empty()) {
        bool found = false;
        for (sound_synth::Instrument& instrument : score.instruments) {
            found = found || instrument.name == solo;
            if (instrument.name != solo) instrument.patch.volume = 0.0f;
        }
        if (!found) {
            std::cerr << sourcePath << ": no instrument '" << solo << "'\n";
            return 1;
        }
        // Keep the level the part has in the full mix rather than normalising it on its own.
        score.normalise = false;
    }
    const std::string wav = sound_synth::EncodeWav(sound_synth::RenderScore(score), score.sampleRate);

    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    out.close();
    if (!out) {
        std::cerr << outPath << ": cannot be written\n";
        return 1;
    }
    return 0;
}
