#include "tools/sound_synth/mixer.h"

#include "tools/sound_synth/arrangement.h"
#include "tools/sound_synth/echo.h"
#include "tools/sound_synth/filter.h"
#include "tools/sound_synth/levels.h"
#include "tools/sound_synth/noise.h"
#include "tools/sound_synth/reverb.h"
#include "tools/sound_synth/voice.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

namespace {

// No note rings longer than this, whatever its release.
constexpr double kLongestVoice = 20.0;
// Rumble below this only wastes headroom on phone speakers.
constexpr double kLowestFrequency = 20.0;
constexpr float kEndThresholdDb = -60.0f;
constexpr double kEndFade = 0.01;
// A cut comes while the sound still rings, so it fades for longer than a natural end.
constexpr double kCutFade = 0.08;

/// The three sums that voices are mixed into.
struct Buses {
    std::vector<float> dry;
    std::vector<float> echo;
    std::vector<float> reverb;
    bool echoUsed = false;
    bool reverbUsed = false;

    void Resize(std::size_t size) {
        dry.resize(size);
        echo.resize(size);
        reverb.resize(size);
    }
};

/// Runs an effect over a bus. A loop goes through twice and only the second time is kept: the
/// effect then enters the loop still ringing with its end, as it will when the game replays it.
template <typename Effect>
std::vector<float> Run(Effect& effect, const std::vector<float>& input, bool loop) {
    if (loop)
        for (float sample : input) effect.Process(sample);
    std::vector<float> out;
    out.reserve(input.size());
    for (float sample : input) out.push_back(effect.Process(sample));
    return out;
}

void MixVoices(const Score& score, Buses& buses, std::size_t loopLength) {
    const std::vector<TimedNote> notes = Arrange(score);
    const int rate = score.sampleRate;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const TimedNote& note = notes[n];
        const Patch& patch = score.instruments[note.instrument].patch;
        const VoiceNote voiceNote{MidiToFrequency(note.midiNote), note.duration, note.velocity,
                                  Noise::Scramble(score.seed * 7919u + static_cast<std::uint32_t>(n))};
        // A voice that rings longer than a loop wraps more than once, overlapping itself as it
        // would when the loop is played on and on.
        const std::vector<float> voice =
            RenderVoice(patch, voiceNote, rate, static_cast<std::size_t>(kLongestVoice * rate));
        const std::size_t start = static_cast<std::size_t>(std::llround(note.start * rate));
        if (loopLength == 0 && start + voice.size() > buses.dry.size()) buses.Resize(start + voice.size());
        buses.echoUsed = buses.echoUsed || patch.echoSend > 0.0f;
        buses.reverbUsed = buses.reverbUsed || patch.reverbSend > 0.0f;
        for (std::size_t i = 0; i < voice.size(); ++i) {
            const std::size_t at = loopLength > 0 ? (start + i) % loopLength : start + i;
            buses.dry[at] += voice[i];
            buses.echo[at] += voice[i] * patch.echoSend;
            buses.reverb[at] += voice[i] * patch.reverbSend;
        }
    }
}

} // namespace

std::vector<float> RenderScore(const Score& score) {
    const int rate = score.sampleRate;
    const std::size_t loopLength =
        score.loop ? static_cast<std::size_t>(std::llround(score.bars * score.barSeconds() * rate)) : 0;

    Buses buses;
    buses.Resize(loopLength);
    MixVoices(score, buses, loopLength);
    if (!score.loop) buses.Resize(buses.dry.size() + static_cast<std::size_t>(score.tail * rate));

    std::vector<float> master = buses.dry;
    if (buses.echoUsed) {
        Echo echo(score.echo, score.tempo, rate);
        const std::vector<float> echoes = Run(echo, buses.echo, score.loop);
        // Echoes pass through the room too, or they sound pasted on top of it.
        for (std::size_t i = 0; i < master.size(); ++i) {
            master[i] += echoes[i];
            buses.reverb[i] += echoes[i] * 0.5f;
        }
    }
    if (buses.reverbUsed) {
        Reverb reverb(score.reverb, rate);
        const std::vector<float> room = Run(reverb, buses.reverb, score.loop);
        for (std::size_t i = 0; i < master.size(); ++i) master[i] += room[i];
    }
    Filter rumble(FilterMode::HighPass, rate);
    rumble.Set(kLowestFrequency, 0.0);
    master = Run(rumble, master, score.loop);

    if (!score.loop) {
        if (score.maxLength > 0.0f) CutTo(master, score.maxLength, kCutFade, rate);
        TrimEnd(master, kEndThresholdDb, kEndFade, rate);
    }
    if (score.normalise) NormaliseToPeak(master, score.peakDb);
    return master;
}

} // namespace sound_synth
