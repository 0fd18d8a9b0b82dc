#include "tools/sound_synth/reverb.h"

#include <cmath>

namespace sound_synth {

namespace {

// Delay lengths at 44100 Hz, 26 to 37 ms for the combs. No two share a factor, so their echoes
// seldom line up into a flutter.
constexpr int kCombLengths[] = {1153, 1259, 1327, 1433, 1511, 1621};
constexpr int kAllpassLengths[] = {563, 431, 337};
constexpr float kAllpassGain = 0.5f;
// Six combs summed would be far louder than the signal sent in.
constexpr float kOutputGain = 0.12f;

std::size_t Scaled(int length, int sampleRate) {
    return static_cast<std::size_t>(std::lround(length * (sampleRate / 44100.0)));
}

} // namespace

Reverb::Reverb(const ReverbSettings& settings, int sampleRate)
    : feedback_(0.72f + 0.25f * settings.size), damp_(settings.damp) {
    for (int length : kCombLengths) combs_.push_back({std::vector<float>(Scaled(length, sampleRate)), 0, 0.0f});
    for (int length : kAllpassLengths) allpasses_.push_back({std::vector<float>(Scaled(length, sampleRate)), 0});
}

float Reverb::Process(float input) {
    float sum = 0.0f;
    for (Comb& comb : combs_) {
        const float delayed = comb.line[comb.at];
        comb.store = delayed * (1.0f - damp_) + comb.store * damp_;
        comb.line[comb.at] = input + comb.store * feedback_;
        if (++comb.at == comb.line.size()) comb.at = 0;
        sum += delayed;
    }
    float out = sum * kOutputGain;
    for (Allpass& allpass : allpasses_) {
        const float delayed = allpass.line[allpass.at];
        allpass.line[allpass.at] = out + delayed * kAllpassGain;
        out = delayed - out * kAllpassGain;
        if (++allpass.at == allpass.line.size()) allpass.at = 0;
    }
    return out;
}

} // namespace sound_synth
