/*
 * Turns score text into a Score, stopping at the first error with a ScoreError that carries a line
 * number. Parse cuts the text into lines and strips comments, then ParseLine hands each one to the
 * handler for its keyword, or to ParseBars when it starts with '|'. Instruments must stand above
 * the patterns that use them, and patterns above their 'play' lines, because names are resolved to
 * indexes as soon as they are read. A pattern stays open for bar lines until the next keyword line
 * or the end of the text. Rules that need the whole score wait for Check, after the last line.
 */
#include "tools/sound_synth/score_parser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace sound_synth {

ScoreError::ScoreError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line), problem_(message) {}

// Reads a letter in either case, an optional '#' or 'b', an optional '-' and exactly one octave
// digit. "Bb5" gives (5 + 1) * 12 + 11 - 1 = 82, and "C-1" gives 0. Only the first letter is
// case-blind: a flat must be a lower-case 'b'.
int ParseNoteName(std::string_view text) {
    // Semitones above C, because octave numbers change at C and not at A. The index is letter -
    // 'A', so the range test on the letter has to come before the lookup.
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.size() < 2) return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    std::size_t at = 1;
    if (text[at] == '#') {
        ++semitone;
        ++at;
    } else if (text[at] == 'b') {
        // The semitone may leave 0 to 11 here, which carries into the neighbouring octave: "Cb4"
        // is 60 - 1 = 59 and "B#3" is 48 + 12 = 60, the same as "C4".
        --semitone;
        ++at;
    }
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    // The length test comes first and guards the read of text[at]: for "C#", at is already 2, the
    // size of the text. It also rejects octaves of two digits and anything trailing.
    if (at + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return -1;
    const int octave = (text[at] - '0') * (negative ? -1 : 1);
    const int midi = (octave + 1) * 12 + semitone;
    // The octave digit alone does not keep the result in range: "G9" is 127, but "G#9" would be
    // 128 and gives -1.
    return midi >= 0 && midi <= 127 ? midi : -1;
}

namespace {

// Velocities by step mark: 'X' and a closing '!' accent, a closing apostrophe is soft, 'o' is a
// ghost hit, and the rest get the default. RenderVoice scales its filter cutoff by 2^(velocity -
// 0.8), so 0.8 leaves the cutoff unchanged; changing the default here would also shift the tone of
// notes rendered at it.
constexpr float kDefaultVelocity = 0.8f;
constexpr float kAccentVelocity = 1.0f;
constexpr float kSoftVelocity = 0.5f;
constexpr float kGhostVelocity = 0.45f;

// Splits on whitespace and never returns an empty word, which lets callers read words[0][0] or
// step.back() without a test. The '\r' of a Windows line ending counts as whitespace and
// disappears here.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        const std::size_t start = at;
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        // With trailing whitespace the first inner loop reaches the end of the line, so start
        // equals at and there is no word to add.
        if (at > start) words.emplace_back(line.substr(start, at - start));
    }
    return words;
}

/// A comment runs from a '#' that starts a word to the end of the line; inside a word, as in F#4,
/// it is a sharp.
std::size_t CommentStart(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return i;
    return line.size();
}

// Holds the state of one parse. Nothing is reset between runs and Parse moves the score out, so
// each text needs a fresh Parser.
class Parser {
public:
    Score Parse(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string_view::npos) end = text.size();
            // Counted before the line is parsed, so that Fail reports the current line, starting
            // from 1. Blank and comment lines count too.
            ++lineNumber_;
            std::string_view line = text.substr(at, end - at);
            line = line.substr(0, CommentStart(line));
            ParseLine(line);
            at = end + 1;
        }
        // Ends a pattern that is the last thing in the text, with no keyword line after it to
        // close it. Otherwise a final pattern without bars would go unreported.
        ClosePattern();
        Check();
        // score_ is a member, so a plain return would copy the whole score; the parser must not be
        // used after this.
        return std::move(score_);
    }

private:
    // Being noreturn, it lets callers go on to use an iterator or optional right after the check
    // that calls it. It blames the line being read; errors about an earlier line throw ScoreError
    // directly.
    [[noreturn]] void Fail(const std::string& message) const { throw ScoreError(lineNumber_, message); }

    // Accepts the word only if strtod consumes all of it, so "120bpm" fails instead of being read
    // as 120. The what argument names the setting in the message.
    double Number(const std::string& text, const std::string& what) const {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // strtod also reads "nan" and "inf", which every range check below would let through.
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
            Fail(what + " needs a number, not '" + text + "'");
        return value;
    }

    int WholeNumber(const std::string& text, const std::string& what) const {
        const double value = Number(text, what);
        // Checked before the conversion, which is undefined past an int's range; no score counts
        // bars, steps or octaves anywhere near this far.
        constexpr double kLargest = 1'000'000.0;
        // Tests the value and not its spelling: "4.0" and "1e3" pass, "2.5" does not. Negative
        // numbers pass as well, down to minus a million, so callers set their own lower limits.
        if (std::abs(value) > kLargest || value != std::floor(value))
            Fail(what + " needs a whole number up to a million, not '" + text + "'");
        return static_cast<int>(value);
    }

    /// key=value words after the first `skip` words.
    std::vector<std::pair<std::string, std::string>> Settings(const std::vector<std::string>& words,
                                                              std::size_t skip) const {
        std::vector<std::pair<std::string, std::string>> settings;
        for (std::size_t i = skip; i < words.size(); ++i) {
            // Splits at the first '=', so "a=b=c" has the value "b=c". Key and value must both be
            // non-empty, and spaces around '=' fail because the words are already split. Order and
            // duplicates are kept; callers assign in turn, so the last of two equal keys wins.
            const std::size_t equals = words[i].find('=');
            if (equals == std::string::npos || equals == 0 || equals + 1 == words[i].size())
                Fail("expected key=value, not '" + words[i] + "'");
            settings.emplace_back(words[i].substr(0, equals), words[i].substr(equals + 1));
        }
        return settings;
    }

    // The count includes the keyword itself, hence count - 1 in the message: 2 means one value,
    // and 1 means a bare keyword such as 'loop'.
    void ExpectWords(const std::vector<std::string>& words, std::size_t count) const {
        if (words.size() != count)
            Fail("'" + words[0] + "' takes " + std::to_string(count - 1) + " value" + (count == 2 ? "" : "s"));
    }

    void ParseLine(std::string_view line) {
        const std::vector<std::string> words = SplitWords(line);
        // Returns before ClosePattern, so blank lines and comments may stand between the bar lines
        // of one pattern.
        if (words.empty()) return;
        if (words[0][0] == '|') {
            if (!openPattern_) Fail("a bar line must follow a 'pattern' line");
            // Passes the raw line and not the words, since bars are divided by '|', which needs no
            // spaces around it: in "|C4 .|" the first word is "|C4".
            ParseBars(line);
            return;
        }
        // Runs before the keyword is looked at, so a pattern without bars is reported ahead of any
        // mistake on this line.
        ClosePattern();
        const std::string& keyword = words[0];
        if (keyword == "tempo") {
            ExpectWords(words, 2);
            score_.tempo = Number(words[1], "tempo");
            if (score_.tempo < 20.0 || score_.tempo > 400.0) Fail("tempo must be 20 to 400 beats a minute");
        } else if (keyword == "meter") {
            ExpectWords(words, 2);
            score_.meter = WholeNumber(words[1], "meter");
            if (score_.meter < 1 || score_.meter > 16) Fail("meter must be 1 to 16 beats a bar");
        } else if (keyword == "bars") {
            ExpectWords(words, 2);
            score_.bars = WholeNumber(words[1], "bars");
            // Refusing 0 keeps that value free to mean that no 'bars' line was given, which is how
            // Check reads it.
            if (score_.bars < 1) Fail("bars must be at least 1");
        } else if (keyword == "loop") {
            ExpectWords(words, 1);
            score_.loop = true;
        } else if (keyword == "rate") {
            ExpectWords(words, 2);
            score_.sampleRate = WholeNumber(words[1], "rate");
            if (score_.sampleRate != 22050 && score_.sampleRate != 44100) Fail("rate must be 22050 or 44100");
        } else if (keyword == "peak") {
            ExpectWords(words, 2);
            score_.peakDb = static_cast<float>(Number(words[1], "peak"));
            if (score_.peakDb > 0.0f || score_.peakDb < -40.0f) Fail("peak must be -40 to 0 dBFS");
        } else if (keyword == "seed") {
            ExpectWords(words, 2);
            score_.seed = static_cast<std::uint32_t>(WholeNumber(words[1], "seed"));
        } else if (keyword == "tail") {
            ExpectWords(words, 2);
            score_.tail = static_cast<float>(Number(words[1], "tail"));
            if (score_.tail < 0.0f || score_.tail > 10.0f) Fail("tail must be 0 to 10 seconds");
        } else if (keyword == "maxlength") {
            ExpectWords(words, 2);
            score_.maxLength = static_cast<float>(Number(words[1], "maxlength"));
            if (score_.maxLength <= 0.0f) Fail("maxlength must be above 0 seconds");
        } else if (keyword == "echo") {
            ParseEcho(words);
        } else if (keyword == "reverb") {
            ParseReverb(words);
        } else if (keyword == "instrument") {
            ParseInstrument(words);
        } else if (keyword == "pattern") {
            ParsePattern(words);
        } else if (keyword == "play") {
            ParsePlay(words);
        } else {
            Fail("unknown keyword '" + keyword + "'");
        }
    }

    void ParseEcho(const std::vector<std::string>& words) {
        for (const auto& [key, value] : Settings(words, 1)) {
            const float number = static_cast<float>(Number(value, key));
            // Key and range are tested together, so an unknown key and a value out of range end in
            // the same error. Feedback has to stay below 1 for the repeats to die away; 0.95
            // itself is already refused. Keys that are not named keep their earlier values.
            if (key == "beats" && number > 0.0f && number <= 4.0f) score_.echo.beats = number;
            else if (key == "feedback" && number >= 0.0f && number < 0.95f) score_.echo.feedback = number;
            else if (key == "damp" && number >= 0.0f && number <= 1.0f) score_.echo.damp = number;
            else Fail("bad echo setting '" + key + "=" + value + "'");
        }
    }

    void ParseReverb(const std::vector<std::string>& words) {
        for (const auto& [key, value] : Settings(words, 1)) {
            const float number = static_cast<float>(Number(value, key));
            if (key == "size" && number >= 0.0f && number <= 1.0f) score_.reverb.size = number;
            else if (key == "damp" && number >= 0.0f && number <= 1.0f) score_.reverb.damp = number;
            else Fail("bad reverb setting '" + key + "=" + value + "'");
        }
    }

    Waveform ParseWave(const std::string& value) const {
        static const std::map<std::string, Waveform> kWaves = {
            {"none", Waveform::None},         {"sine", Waveform::Sine},   {"triangle", Waveform::Triangle},
            {"saw", Waveform::Saw},           {"square", Waveform::Square}, {"pulse", Waveform::Pulse},
            {"noise", Waveform::Noise}};
        const auto found = kWaves.find(value);
        // Fail does not return, so the iterator below always points at an entry.
        if (found == kWaves.end()) Fail("unknown wave '" + value + "'");
        return found->second;
    }

    // Starts from a default Patch and overwrites the settings that are named. Keys that are not
    // plain numbers are handled first and skip the rest of the loop; the others are looked up in
    // kNumbers.
    void ParseInstrument(const std::vector<std::string>& words) {
        if (words.size() < 2) Fail("'instrument' needs a name");
        if (FindInstrument(words[1])) Fail("instrument '" + words[1] + "' is already defined");
        Instrument instrument{words[1], {}};
        Patch& patch = instrument.patch;
        // Settings that are a plain number with a lower bound.
        struct NumberField {
            const char* key;
            float Patch::*field;
            float minimum;
        };
        // Maps each key to a Patch member and its lowest allowed value, so a new plain number
        // setting needs just a row here. Upper limits are tested after the loop.
        static constexpr NumberField kNumbers[] = {
            {"width", &Patch::width, 0.01f},         {"mix2", &Patch::mix2, 0.0f},
            {"detune2", &Patch::detune2, -1200.0f},  {"noise", &Patch::noise, 0.0f},
            {"attack", &Patch::attack, 0.0f},        {"decay", &Patch::decay, 0.0f},
            {"sustain", &Patch::sustain, 0.0f},      {"release", &Patch::release, 0.0f},
            {"sweep", &Patch::sweep, -96.0f},        {"sweeptime", &Patch::sweepTime, 0.0001f},
            {"cutoff", &Patch::cutoff, 10.0f},       {"resonance", &Patch::resonance, 0.0f},
            {"fenv", &Patch::filterEnv, -10.0f},     {"fdecay", &Patch::filterDecay, 0.0001f},
            {"keytrack", &Patch::keyTrack, -2.0f},   {"fm", &Patch::fmRatio, 0.0f},
            {"fmindex", &Patch::fmIndex, 0.0f},      {"fmdecay", &Patch::fmDecay, 0.0f},
            {"vibrato", &Patch::vibratoRate, 0.0f},  {"vibdepth", &Patch::vibratoDepth, 0.0f},
            {"vibdelay", &Patch::vibratoDelay, 0.0f}, {"tremolo", &Patch::tremoloRate, 0.0f},
            {"tremdepth", &Patch::tremoloDepth, 0.0f}, {"drive", &Patch::drive, 0.0f},
            {"volume", &Patch::volume, 0.0f},        {"echo", &Patch::echoSend, 0.0f},
            {"reverb", &Patch::reverbSend, 0.0f}};
        for (const auto& [key, value] : Settings(words, 2)) {
            if (key == "wave") {
                patch.wave = ParseWave(value);
                // Only the first oscillator must have a wave. For wave2, 'none' is a valid choice:
                // RenderVoice then leaves the second oscillator out.
                if (patch.wave == Waveform::None) Fail("the first oscillator needs a wave");
                continue;
            }
            if (key == "wave2") {
                patch.wave2 = ParseWave(value);
                continue;
            }
            if (key == "filter") {
                static const std::map<std::string, FilterMode> kModes = {{"none", FilterMode::None},
                                                                         {"lowpass", FilterMode::LowPass},
                                                                         {"highpass", FilterMode::HighPass},
                                                                         {"bandpass", FilterMode::BandPass}};
                const auto found = kModes.find(value);
                if (found == kModes.end()) Fail("unknown filter '" + value + "'");
                patch.filter = found->second;
                continue;
            }
            if (key == "note") {
                patch.hitNote = ParseNoteName(value);
                if (patch.hitNote < 0) Fail("'" + value + "' is no note name");
                continue;
            }
            if (key == "octave2") {
                patch.octave2 = WholeNumber(value, key);
                continue;
            }
            const NumberField* field = nullptr;
            for (const NumberField& candidate : kNumbers)
                if (key == candidate.key) field = &candidate;
            if (!field) Fail("unknown instrument setting '" + key + "'");
            const float number = static_cast<float>(Number(value, key));
            if (number < field->minimum) Fail("'" + key + "' must be at least " + std::to_string(field->minimum));
            patch.*(field->field) = number;
        }
        if (patch.sustain > 1.0f) Fail("'sustain' must be at most 1");
        if (patch.resonance > 1.0f) Fail("'resonance' must be at most 1");
        if (patch.width > 0.99f) Fail("'width' must be at most 0.99");
        // Added only once every check has passed. Patterns refer to an instrument by its position
        // in this vector, so the order must not change afterwards.
        score_.instruments.push_back(std::move(instrument));
    }

    void ParsePattern(const std::vector<std::string>& words) {
        if (words.size() < 3) Fail("'pattern' needs a name and an instrument");
        if (FindPattern(words[1])) Fail("pattern '" + words[1] + "' is already defined");
        const std::optional<std::size_t> instrument = FindInstrument(words[2]);
        if (!instrument) Fail("unknown instrument '" + words[2] + "'");
        Pattern pattern;
        pattern.name = words[1];
        pattern.instrument = *instrument;
        for (const auto& [key, value] : Settings(words, 3)) {
            if (key != "grid") Fail("unknown pattern setting '" + key + "'");
            pattern.grid = WholeNumber(value, key);
            if (pattern.grid < 1 || pattern.grid > 64) Fail("grid must be 1 to 64 steps a bar");
        }
        // The pattern is stored before it has any bars; ParseBars then fills the last element of
        // score_.patterns in place while openPattern_ is set.
        score_.patterns.push_back(std::move(pattern));
        openPattern_ = true;
        patternLine_ = lineNumber_;
        // These are indexes into the previous pattern's notes. Left in place, a '-' at the start
        // of this pattern would use them on a notes vector that is still empty.
        heldNotes_.clear();
    }

    // Appends the bars of one line to the open pattern, which may go on over several lines. With a
    // grid of 2, "| C4 . | E4 - |" adds two bars. ParseLine has made sure that the line starts
    // with '|', so the first find succeeds.
    void ParseBars(std::string_view line) {
        Pattern& pattern = score_.patterns.back();
        // Split on '|': text before the first and after the last bar line is not a bar.
        std::vector<std::string_view> bars;
        std::size_t at = line.find('|');
        while (true) {
            const std::size_t next = line.find('|', at + 1);
            if (next == std::string_view::npos) break;
            bars.push_back(line.substr(at + 1, next - at - 1));
            at = next;
        }
        // Tested before the empty case, so "| C4" is reported as notes after the last '|', while a
        // lone "|" is told that it needs a closing one.
        if (!SplitWords(line.substr(at + 1)).empty()) Fail("notes after the last '|'");
        if (bars.empty()) Fail("a bar line needs a closing '|'");
        for (std::string_view bar : bars) {
            const std::vector<std::string> steps = SplitWords(bar);
            if (static_cast<int>(steps.size()) != pattern.grid)
                Fail("bar " + std::to_string(pattern.bars + 1) + " of pattern '" + pattern.name + "' has " +
                     std::to_string(steps.size()) + " steps, expected " + std::to_string(pattern.grid));
            // Steps are numbered from the start of the pattern, not of the bar: with a grid of 16,
            // the fourth step of the second bar is 1 * 16 + 3 = 19. The bar count must therefore
            // go up only after the bar's steps are done.
            for (std::size_t i = 0; i < steps.size(); ++i)
                ParseStep(pattern, steps[i], pattern.bars * pattern.grid + static_cast<int>(i));
            ++pattern.bars;
        }
    }

    // A step is a rest, a hold, a hit or a note or chord. heldNotes_ carries over from step to
    // step, so a hold may cross a bar line or continue on the next bar line of the text.
    void ParseStep(Pattern& pattern, const std::string& step, int index) {
        if (step == ".") {
            heldNotes_.clear();
            return;
        }
        if (step == "-") {
            if (heldNotes_.empty()) Fail("'-' holds nothing: no note sounds before it");
            // Lengthens every note of the last chord by one step: after "C4+E4 - -" both notes
            // have length 3.
            for (std::size_t note : heldNotes_) ++pattern.notes[note].length;
            return;
        }
        heldNotes_.clear();
        const int hitNote = score_.instruments[pattern.instrument].patch.hitNote;
        if (step == "x" || step == "X" || step == "o") {
            const float velocity = step == "X" ? kAccentVelocity : step == "o" ? kGhostVelocity : kDefaultVelocity;
            // Taken before the push, when size() is the index the new note is about to get.
            // Indexes stay valid when the vector grows, which pointers to its notes would not.
            heldNotes_.push_back(pattern.notes.size());
            pattern.notes.push_back({index, 1, hitNote, velocity});
            return;
        }
        // The accent mark closes the whole step, so that it applies to every note of a chord.
        std::string_view notes = step;
        float velocity = kDefaultVelocity;
        if (notes.back() == '!') {
            velocity = kAccentVelocity;
            notes.remove_suffix(1);
        } else if (notes.back() == '\'') {
            velocity = kSoftVelocity;
            notes.remove_suffix(1);
        }
        std::size_t start = 0;
        // The '<=' lets an empty part reach ParseNoteName and fail, as in "C4+" or a lone "!". For
        // "C4+E4" the parts start at 0 and 3; start then becomes 6, past the size of 5, and the
        // loop ends.
        while (start <= notes.size()) {
            std::size_t end = notes.find('+', start);
            if (end == std::string_view::npos) end = notes.size();
            const int midi = ParseNoteName(notes.substr(start, end - start));
            if (midi < 0) Fail("'" + step + "' is no note, chord, hit, '.' or '-'");
            heldNotes_.push_back(pattern.notes.size());
            pattern.notes.push_back({index, 1, midi, velocity});
            start = end + 1;
        }
    }

    // Does nothing when no pattern is open, so it can be called before every keyword. The error
    // names the 'pattern' line, since the parser has moved on by the time the lack of bars is
    // known.
    void ClosePattern() {
        if (!openPattern_) return;
        openPattern_ = false;
        if (score_.patterns.back().bars == 0)
            throw ScoreError(patternLine_, "pattern '" + score_.patterns.back().name + "' has no bars");
    }

    // The pattern is already closed here and can gain no more bars, so the transpose check below
    // sees all of its notes.
    void ParsePlay(const std::vector<std::string>& words) {
        if (words.size() < 2) Fail("'play' needs a pattern name");
        const std::optional<std::size_t> pattern = FindPattern(words[1]);
        if (!pattern) Fail("unknown pattern '" + words[1] + "'");
        Placement placement;
        placement.pattern = *pattern;
        for (const auto& [key, value] : Settings(words, 2)) {
            // Bars are written from 1 and stored from 0, so bar=0 becomes -1 and is caught below.
            if (key == "bar") placement.bar = WholeNumber(value, key) - 1;
            else if (key == "repeat") placement.repeat = WholeNumber(value, key);
            else if (key == "transpose") placement.transpose = WholeNumber(value, key);
            else if (key == "volume") placement.volume = static_cast<float>(Number(value, key));
            else Fail("unknown play setting '" + key + "'");
        }
        if (placement.bar < 0) Fail("bars count from 1");
        if (placement.repeat < 1) Fail("repeat must be at least 1");
        if (placement.volume < 0.0f) Fail("volume must not be negative");
        // Covers hits too, since they carry the instrument's note. A note at 120 with transpose=8
        // would reach 128 and is refused.
        for (const PatternNote& note : score_.patterns[placement.pattern].notes)
            if (note.midiNote + placement.transpose < 0 || note.midiNote + placement.transpose > 127)
                Fail("transpose takes a note outside MIDI's range");
        score_.placements.push_back(placement);
        // Kept in step with score_.placements, one line number for each entry, so that Check can
        // name the right 'play' line later.
        placementLines_.push_back(lineNumber_);
    }

    void Check() const {
        // An empty text has no lines and leaves lineNumber_ at 0; errors still count from 1.
        const int lastLine = std::max(1, lineNumber_);
        if (score_.placements.empty()) throw ScoreError(lastLine, "nothing is played: add a 'play' line");
        if (score_.loop && score_.bars == 0) throw ScoreError(lastLine, "a loop needs 'bars'");
        if (score_.bars == 0) return;
        // Checked once 'bars' is known wherever it stands: a loop wraps only the ringing of its notes,
        // a note placed past the end is a mistake in the arrangement.
        for (std::size_t i = 0; i < score_.placements.size(); ++i) {
            const Placement& placement = score_.placements[i];
            const Pattern& pattern = score_.patterns[placement.pattern];
            // The first bar after the placement, counted from 0, which is also its last bar
            // counted from 1. With bar=3, repeat=3 and a pattern of 4 bars it is 2 + 12 = 14,
            // which fits a score of 14 bars but not of 13.
            const int endBar = placement.bar + placement.repeat * pattern.bars;
            if (endBar > score_.bars)
                throw ScoreError(placementLines_[i], "'" + pattern.name + "' runs to bar " + std::to_string(endBar) +
                                                         ", past the score's " + std::to_string(score_.bars) + " bars");
        }
    }

    // Returns a position and not a pointer, because the vector may still grow. Names match
    // exactly, case included.
    std::optional<std::size_t> FindInstrument(const std::string& name) const {
        for (std::size_t i = 0; i < score_.instruments.size(); ++i)
            if (score_.instruments[i].name == name) return i;
        return std::nullopt;
    }

    std::optional<std::size_t> FindPattern(const std::string& name) const {
        for (std::size_t i = 0; i < score_.patterns.size(); ++i)
            if (score_.patterns[i].name == name) return i;
        return std::nullopt;
    }

    Score score_;
    int lineNumber_ = 0;
    bool openPattern_ = false;
    int patternLine_ = 0;
    std::vector<int> placementLines_;
    /// Notes that a following '-' lengthens: those of the last note or chord step.
    std::vector<std::size_t> heldNotes_;
};

} // namespace

Score ParseScore(std::string_view text) { return Parser().Parse(text); }

} // namespace sound_synth
