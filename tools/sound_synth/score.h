#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound_synth {

enum class Waveform { None, Sine, Triangle, Saw, Square, Pulse, Noise };
enum class FilterMode { None, LowPass, HighPass, BandPass };

/// How one instrument sounds. Times are in seconds, pitches in semitones, levels linear 0..1
/// unless told otherwise.
struct Patch {
    Waveform wave = Waveform::Sine;
    /// Duty cycle of the pulse wave, 0..1.
    float width = 0.5f;
    /// A second oscillator, mixed in by mix2, detuned in cents and shifted by whole octaves.
    Waveform wave2 = Waveform::None;
    float mix2 = 0.0f;
    float detune2 = 0.0f;
    int octave2 = 0;
    /// White noise added on top of the oscillators.
    float noise = 0.0f;

    float attack = 0.002f;
    float decay = 0.2f;
    float sustain = 0.7f;
    float release = 0.08f;

    /// The pitch starts this many semitones away and glides back with time constant sweepTime:
    /// drum bodies, thunks and zaps.
    float sweep = 0.0f;
    float sweepTime = 0.05f;

    FilterMode filter = FilterMode::None;
    float cutoff = 8000.0f;
    /// 0 (none) .. 1 (close to self-oscillation).
    float resonance = 0.0f;
    /// The cutoff starts this many octaves higher and falls back with time constant filterDecay.
    float filterEnv = 0.0f;
    float filterDecay = 0.2f;
    /// 1 moves the cutoff an octave per octave of the note above or below middle C.
    float keyTrack = 0.0f;

    /// Phase modulation of the first oscillator by a sine at fmRatio times the note's frequency;
    /// the depth fmIndex falls with time constant fmDecay (0 keeps it steady). Bells and chimes.
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    float fmDecay = 0.0f;

    float vibratoRate = 0.0f;
    /// Cents either way.
    float vibratoDepth = 0.0f;
    float vibratoDelay = 0.0f;
    float tremoloRate = 0.0f;
    float tremoloDepth = 0.0f;

    /// Soft saturation: 0 clean, 1 warm, 4 and above gritty.
    float drive = 0.0f;
    float volume = 0.5f;
    /// Shares of the voice sent to the score's echo and reverb.
    float echoSend = 0.0f;
    float reverbSend = 0.0f;
    /// The pitch a hit ("x") plays, as a MIDI note number.
    int hitNote = 48;
};

struct Instrument {
    std::string name;
    Patch patch;
};

/// One note of a pattern; a chord is several notes on the same step.
struct PatternNote {
    int step = 0;
    int length = 1;
    int midiNote = 60;
    float velocity = 0.8f;
};

/// A few bars of one instrument on a grid of steps.
struct Pattern {
    std::string name;
    std::size_t instrument = 0;
    /// Steps per bar.
    int grid = 16;
    int bars = 0;
    std::vector<PatternNote> notes;
};

/// A pattern set into the arrangement from a bar on, possibly several times running.
struct Placement {
    std::size_t pattern = 0;
    /// 0-based.
    int bar = 0;
    int repeat = 1;
    int transpose = 0;
    float volume = 1.0f;
};

struct EchoSettings {
    /// Delay in beats.
    float beats = 0.75f;
    float feedback = 0.35f;
    /// High frequencies lost on each repeat, 0..1.
    float damp = 0.3f;
};

struct ReverbSettings {
    /// 0 a small room .. 1 a hall.
    float size = 0.5f;
    float damp = 0.4f;
};

struct Score {
    double tempo = 120.0;
    int meter = 4;
    /// Loop length; the arrangement must fit inside it.
    int bars = 0;
    /// A loop's last sample leads into its first: anything that rings past the end sounds at the
    /// start instead of being cut.
    bool loop = false;
    int sampleRate = 44100;
    float peakDb = -1.0f;
    /// False leaves the mix at the level the parts sum to (comparing parts played alone).
    bool normalise = true;
    std::uint32_t seed = 1;
    /// Seconds rendered after the last note of a one-shot for echoes and reverb to ring out.
    float tail = 0.3f;
    /// A one-shot is cut to at most this many seconds, with a short fade.
    float maxLength = 0.0f;
    EchoSettings echo;
    ReverbSettings reverb;

    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<Placement> placements;

    double barSeconds() const { return meter * 60.0 / tempo; }
};

} // namespace sound_synth
