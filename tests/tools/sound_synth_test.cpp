/*
 * Checks the path from a score's text to finished samples. Malformed scores go through ParseScore,
 * which must throw a ScoreError naming the line and the problem, and a well-formed one is compared
 * note by note with the steps, lengths, pitches and velocities it should give. The rendering tests
 * pass parsed scores on to RenderScore and measure the samples: loops must join up with
 * themselves, the loudest sample must sit at the requested peak, and the same score must always
 * give the same sound.
 */
#include "tools/sound_synth/levels.h"
#include "tools/sound_synth/mixer.h"
#include "tools/sound_synth/score_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace sound_synth;

// ---- Reading scores ---------------------------------------------------------------------------

struct BadScore {
    // Describes the case in words; it is printed when the case fails.
    const char* what;
    const char* text;
    // The line the error must name, counted from 1. It can lie before the line that makes the
    // score wrong, as with a placement that a later bars setting rules out.
    int line;
    // A part of the expected message, without the line prefix.
    const char* message;
};

void PrintTo(const BadScore& bad, std::ostream* out) { *out << bad.what; }

class ScoreParserRejects : public testing::TestWithParam<BadScore> {};

TEST_P(ScoreParserRejects, NamingTheLineAndTheProblem) {
    const BadScore& bad = GetParam();
    try {
        ParseScore(bad.text);
        // Reached only when ParseScore throws nothing. An exception of another type is not caught
        // here, and GoogleTest reports it as a failure.
        FAIL() << "accepted: " << bad.what;
    } catch (const ScoreError& error) {
        EXPECT_EQ(error.line(), bad.line);
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with the line number. The next check finds the problem's text anywhere in it.
        EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(bad.line) + ": ", 0), 0u) << error.what();
        EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, ScoreParserRejects,
    testing::Values(
        BadScore{"a bar one step short",
                 "instrument a\npattern p a grid=4\n| x . . x | x . x |\nplay p bar=1\n", 3,
                 "bar 2 of pattern 'p' has 3 steps, expected 4"},
        BadScore{"a mistyped setting", "tempo 120\ninstrument a wave=saw cutof=800\n", 2,
                 "unknown instrument setting 'cutof'"},
        BadScore{"a word that is no number", "tempo fast\n", 1, "tempo needs a number, not 'fast'"},
        BadScore{"a hold with nothing to hold", "instrument a\npattern p a grid=2\n| - C4 |\n", 3, "'-' holds nothing"},
        BadScore{"a held note cut by a rest is not held on",
                 "instrument a\npattern p a grid=4\n| C4 - . - |\n", 3, "'-' holds nothing"},
        BadScore{"a step that is no note", "instrument a\npattern p a grid=2\n| C4 H2 |\n", 3, "'H2' is no note"},
        BadScore{"a pattern nobody defined", "instrument a\npattern p a grid=1\n| x |\nplay q bar=1\n", 4,
                 "unknown pattern 'q'"},
        BadScore{"a placement past the end of the loop, with the length given after it",
                 "instrument a\npattern p a grid=1\n| x | x |\nplay p bar=2\nplay p bar=3\nbars 3\nloop\n", 5,
                 "'p' runs to bar 4, past the score's 3 bars"},
        BadScore{"bar lines with no pattern", "tempo 100\n| x x |\n", 2, "must follow a 'pattern' line"},
        BadScore{"a score that plays nothing", "instrument a\n", 1, "nothing is played"},
        // Found by fuzzing: converting this to an int was undefined behaviour.
        BadScore{"a whole number past an int's range", "instrument a\npattern p a grid=1e78\n", 2,
                 "grid needs a whole number up to a million, not '1e78'"},
        BadScore{"not a number that strtod reads anyway", "tempo nan\n", 1, "tempo needs a number, not 'nan'"},
        BadScore{"an endless number", "instrument a\npattern p a grid=inf\n", 2, "grid needs a number, not 'inf'"}));

// Steps are counted through bar lines and line breaks: four to a bar, so the third bar starts at
// step 8. E4+G4! starts at step 2 and is held through steps 3 and 4, giving length 3, and its
// accent raises both notes to 1.0. F#4' starts at step 7 and is held into step 8, at the softer
// 0.5. The hits x and o play the instrument's D3, MIDI note 50.
TEST(ScoreParser, ReadsHeldNotesChordsAndAccentsAcrossBarLines) {
    const Score score = ParseScore(
        "instrument lead note=D3   # hits play D3\n"
        "pattern p lead grid=4\n"
        "| C4 - E4+G4! - | - . x F#4' |  # a sharp is no comment\n"
        "| - Bb3 o . |\n"
        "play p bar=1\n");
    ASSERT_EQ(score.patterns.size(), 1u);
    const Pattern& pattern = score.patterns[0];
    EXPECT_EQ(pattern.bars, 3);
    struct Expected {
        int step, length, midi;
        float velocity;
    };
    const std::vector<Expected> expected = {
        {0, 2, 60, 0.8f}, {2, 3, 64, 1.0f}, {2, 3, 67, 1.0f}, {6, 1, 50, 0.8f},
        {7, 2, 66, 0.5f}, {9, 1, 58, 0.8f}, {10, 1, 50, 0.45f}};
    // The sizes must match before the loop, which indexes both lists with the same i.
    ASSERT_EQ(pattern.notes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pattern.notes[i].step, expected[i].step);
        EXPECT_EQ(pattern.notes[i].length, expected[i].length);
        EXPECT_EQ(pattern.notes[i].midiNote, expected[i].midi);
        EXPECT_FLOAT_EQ(pattern.notes[i].velocity, expected[i].velocity);
    }
}

// ---- Rendering --------------------------------------------------------------------------------

float LargestStep(const std::vector<float>& samples) {
    float largest = 0.0f;
    // Starting at 1 gives each sample a predecessor, and a list of one or no samples gives 0.
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

// Measures a stretch of the samples; from + count must not go past their end. The inner call needs
// its namespace, because this function hides the library's Rms from a plain call.
float Rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    return sound_synth::Rms(std::vector<float>(samples.begin() + static_cast<long>(from),
                                               samples.begin() + static_cast<long>(from + count)));
}

// A bell that rings for seconds after the last bar, through echo and reverb: in a loop that
// ringing has to come round to the start.
const char* const kRingingLoop =
    "tempo 120\nloop\nrate 22050\n"
    "echo beats=1 feedback=0.5\nreverb size=0.8\n"
    "instrument bell wave=sine fm=2 fmindex=1 decay=1.5 sustain=0 release=1 echo=0.4 reverb=0.5\n"
    "pattern ring bell grid=4\n| . . . C5 |\n";

TEST(SoundRendering, LoopComesBackAroundAsIfThePieceWentOnPlaying) {
    // Two bars with the bell at the end of the second; and the same twice over, which is what a
    // player hears when the first loop is played again. The second half of the long one must be
    // the short one, ringing from the previous time round included.
    const Score shortLoop = ParseScore(std::string(kRingingLoop) + "bars 2\nplay ring bar=2\n");
    const Score longLoop = ParseScore(std::string(kRingingLoop) + "bars 4\nplay ring bar=2\nplay ring bar=4\n");
    const std::vector<float> once = RenderScore(shortLoop);
    const std::vector<float> twice = RenderScore(longLoop);

    // Four beats at tempo 120 last 2 seconds, so two bars at 22050 samples a second make 88200.
    // The bell starts on the last beat, at 3.5 s, and has only half a second before the loop ends;
    // the rest of its ringing must be folded back to the start.
    ASSERT_EQ(once.size(), static_cast<std::size_t>(2 * 2.0 * 22050));
    ASSERT_EQ(twice.size(), 2 * once.size());
    // Nothing is placed in the first bar: what sounds there is the last bar's bell ringing on.
    EXPECT_GT(Rms(once, 0, 2205), 0.05f);
    float worst = 0.0f;
    // Sample i of the short loop is set against sample 88200 + i of the long one, and only the
    // largest difference is kept. A small tolerance allows for rounding and for the faint remains
    // of older echoes.
    for (std::size_t i = 0; i < once.size(); ++i) worst = std::max(worst, std::fabs(once[i] - twice[once.size() + i]));
    EXPECT_LT(worst, 2e-3f);
    // Played end to start, the seam is no bigger a step than the wave makes anywhere else.
    EXPECT_LE(std::fabs(once.front() - once.back()), LargestStep(once));
}

TEST(SoundRendering, LoudestSampleSitsAtThePeakAskedForHoweverHardThePartsPush) {
    // Six-note chords on two waves, with heavy drive, echo and reverb, push the mix hard, so the
    // level has to be brought to the peak by the renderer itself.
    const char* const kLoud =
        "instrument wall wave=saw wave2=square mix2=0.5 volume=1 drive=6 echo=1 reverb=1\n"
        "echo feedback=0.9\n"
        "pattern chords wall grid=2\n| C3+E3+G3+C4+E4+G4 - | A2+C3+E3+A3+C4+E4 - |\n";
    // The three endings cover a plain one-shot, one with a maximum length, and a loop, each with
    // its own peak.
    for (const std::string& ending : {std::string("peak -1\n"), std::string("peak -6\nmaxlength 0.5\n"),
                                      std::string("peak -0.1\nbars 2\nloop\n")}) {
        SCOPED_TRACE(ending);
        const Score score = ParseScore(kLoud + ending + "play chords bar=1\n");
        const std::vector<float> samples = RenderScore(score);
        ASSERT_FALSE(samples.empty());
        // The score gives its peak in decibels and the samples are linear, so it is converted
        // first: -6 dB is about 0.5.
        EXPECT_NEAR(Peak(samples), DecibelsToGain(score.peakDb), 1e-4);
        // A loop is left out because its last sample runs on into its first, so a fade there would
        // be heard as a gap.
        if (!score.loop) {
            // A one-shot fades to nothing instead of stopping mid-wave.
            EXPECT_LT(std::fabs(samples.back()), 1e-3f);
        }
    }
}

// The samples are compared exactly, so the noise has to come from the score's seed alone and not
// from the clock or from state left by an earlier render. With another seed, one differing sample
// is enough.
TEST(SoundRendering, SameScoreSameSamplesAndTheSeedChangesTheNoise) {
    const std::string score =
        "instrument hiss wave=noise filter=bandpass cutoff=3000 decay=0.05 sustain=0\n"
        "pattern p hiss grid=4\n| x o X x |\nplay p bar=1\n";
    const std::vector<float> first = RenderScore(ParseScore(score));
    EXPECT_EQ(first, RenderScore(ParseScore(score)));
    EXPECT_NE(first, RenderScore(ParseScore("seed 2\n" + score)));
}

} // namespace
