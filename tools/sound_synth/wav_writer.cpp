/*
 * Packs mono float samples into a 16-bit PCM WAV file held in a string: a 44-byte header, then the
 * samples, with PutLittleEndian fixing the byte order whatever the host's is.
 */
#include "tools/sound_synth/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sound_synth {

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes, hence 44 - 8 = 36.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate * kChannels * kBytesPerSample), 4);
    PutLittleEndian(out, kChannels * kBytesPerSample, 2);
    PutLittleEndian(out, 8 * kBytesPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : samples) {
        // Clamping first keeps louder samples from wrapping round to the opposite sign; -1.0
        // becomes -32767, so the scale is symmetrical.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFFu, 2);
    }
    return out;
}

} // namespace sound_synth
