#include "tools/sound_synth/voice.h"

#include "tools/sound_synth/envelope.h"
#include "tools/sound_synth/filter.h"
#include "tools/sound_synth/math_constants.h"
#include "tools/sound_synth/noise.h"
#include "tools/sound_synth/oscillator.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

namespace {

constexpr double kMiddleC = 261.6255653;
// Recomputing the filter's coefficients costs a tan(); every few samples is smooth enough.
constexpr std::size_t kFilterUpdateInterval = 8;
// Vibrato that starts at full depth sounds like a fault; it fades in over this long.
constexpr double kVibratoFadeIn = 0.25;

/// exp(-t / time) sampled once a sample.
class Decay {
public:
    Decay(double time, double rate) : factor_(time > 0.0 ? std::exp(-1.0 / (time * rate)) : 0.0) {}
    double Next() {
        const double now = value_;
        value_ *= factor_;
        return now;
    }

private:
    double factor_;
    double value_ = 1.0;
};

/// A rational stand-in for tanh: as smooth to the ear, and a fraction of the cost on every sample.
float SoftClip(float x) {
    if (x >= 3.0f) return 1.0f;
    if (x <= -3.0f) return -1.0f;
    const float square = x * x;
    return x * (27.0f + square) / (27.0f + 9.0f * square);
}

/// Soft saturation that leaves quiet signals alone and keeps full scale at full scale.
float Saturate(float value, float drive) {
    if (drive <= 0.0f) return value;
    const float amount = 1.0f + drive;
    return SoftClip(value * amount) / SoftClip(amount);
}

} // namespace

std::vector<float> RenderVoice(const Patch& patch, const VoiceNote& note, int sampleRate, std::size_t maxSamples) {
    const double rate = sampleRate;
    const std::size_t gate = static_cast<std::size_t>(std::llround(note.duration * rate));
    const std::size_t ringing = static_cast<std::size_t>(Envelope::ReleaseSeconds(patch.release) * rate);
    const std::size_t length = std::min(maxSamples, gate + ringing);

    Noise phases(note.seed);
    Envelope envelope(patch.attack, patch.decay, patch.sustain, patch.release, sampleRate);
    Oscillator first(patch.wave, patch.width, 0.0, Noise::Scramble(note.seed + 1));
    // The second oscillator starts at a random phase: detuned pairs then beat differently on every
    // note instead of cancelling the same way each time.
    Oscillator second(patch.wave2, patch.width, 0.5 + 0.5 * phases.Next(), Noise::Scramble(note.seed + 2));
    Noise hiss(note.seed + 3);
    Filter filter(patch.filter, sampleRate);

    const double secondRatio = std::exp2(patch.octave2 + patch.detune2 / 1200.0);
    const double octavesFromMiddleC = std::log2(note.frequency / kMiddleC);
    const double velocityBrightness = std::exp2((note.velocity - 0.8) * 1.0);
    const bool frequencyModulated = patch.fmRatio > 0.0f && patch.fmIndex > 0.0f;
    double carrierPhase = 0.0;
    double modulatorPhase = 0.0;
    // exp(-t / time) for the sweep, the filter envelope and the FM depth, kept by multiplying
    // once a sample instead of calling exp().
    Decay sweep(patch.sweepTime, rate);
    Decay filterSweep(patch.filterDecay, rate);
    Decay fmDepth(patch.fmDecay, rate);

    std::vector<float> out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = i / rate;
        if (i == gate) envelope.NoteOff();
        const float level = envelope.Next();
        if (envelope.finished()) break;

        double semitones = patch.sweep * sweep.Next();
        if (patch.vibratoRate > 0.0f && t > patch.vibratoDelay) {
            const double since = t - patch.vibratoDelay;
            semitones += patch.vibratoDepth / 100.0 * std::min(1.0, since / kVibratoFadeIn) *
                         std::sin(kTwoPi * patch.vibratoRate * since);
        }
        const double bent = semitones != 0.0 ? std::exp2(semitones / 12.0) : 1.0;
        const double increment = std::min(0.49, note.frequency * bent / rate);

        float sample;
        const double depth = patch.fmIndex * (patch.fmDecay > 0.0f ? fmDepth.Next() : 1.0);
        if (frequencyModulated) {
            sample = static_cast<float>(std::sin(kTwoPi * carrierPhase + depth * std::sin(kTwoPi * modulatorPhase)));
            carrierPhase += increment;
            carrierPhase -= std::floor(carrierPhase);
            modulatorPhase += increment * patch.fmRatio;
            modulatorPhase -= std::floor(modulatorPhase);
        } else {
            sample = first.Next(increment);
        }
        sample *= 1.0f - patch.mix2;
        if (patch.wave2 != Waveform::None)
            sample += patch.mix2 * second.Next(std::min(0.49, increment * secondRatio));
        if (patch.noise > 0.0f) sample += patch.noise * hiss.Next();

        const double envelopeOctaves = patch.filterEnv * filterSweep.Next();
        if (patch.filter != FilterMode::None) {
            if (i % kFilterUpdateInterval == 0)
                filter.Set(patch.cutoff * std::exp2(envelopeOctaves + patch.keyTrack * octavesFromMiddleC) *
                               velocityBrightness,
                           patch.resonance);
            sample = filter.Process(sample);
        }
        sample = Saturate(sample, patch.drive);
        if (patch.tremoloRate > 0.0f)
            sample *= 1.0f - patch.tremoloDepth *
                                 static_cast<float>(0.5 + 0.5 * std::sin(kTwoPi * patch.tremoloRate * t));
        out.push_back(sample * level * note.velocity * patch.volume);
    }
    return out;
}

} // namespace sound_synth
