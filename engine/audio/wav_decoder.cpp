/*
 * Decodes a RIFF WAVE file held in memory into a clip. Decode walks the chunks, has ParseFormat
 * check and store the layout, and stops at the first data chunk. It then counts the frames,
 * refuses empty or overlong sound, and turns each sample into a float with DecodeSample before
 * AudioClip takes them. ParseFormat's checks carry the later arithmetic: they make blockAlign
 * nonzero and consistent with the sample size, so the sample loop stays inside the data chunk.
 */
#include "engine/audio/wav_decoder.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Works from the highest byte down, so the result does not depend on the machine's byte order:
// bytes 44 AC (hex) give 0xAC44, or 44100. byteCount may be at most 4, as more would shift the top
// bytes out.
std::uint32_t ReadLe(const unsigned char* p, int byteCount) {
    std::uint32_t v = 0;
    for (int i = byteCount - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// The caller must have checked that size bytes really follow p. After a false return format may be
// partly filled and must not be used.
bool ParseFormat(const unsigned char* p, std::uint32_t size, Format& format, std::string& error) {
    if (size < 16) {
        error = "format chunk too short";
        return false;
    }
    format.tag = static_cast<std::uint16_t>(ReadLe(p, 2));
    format.channels = static_cast<int>(ReadLe(p + 2, 2));
    const std::uint32_t rate = ReadLe(p + 4, 4);
    format.blockAlign = static_cast<int>(ReadLe(p + 12, 2));
    format.bits = static_cast<int>(ReadLe(p + 14, 2));
    if (format.tag == kFormatExtensible) {
        // The real format code is the start of the sub-format GUID.
        if (size < 40) {
            error = "extensible format chunk too short";
            return false;
        }
        // From here the sub-format's code replaces the tag, so the checks below and DecodeSample
        // treat the file like a plain PCM or float one.
        format.tag = static_cast<std::uint16_t>(ReadLe(p + 24, 2));
    }
    if (format.tag != kFormatPcm && format.tag != kFormatFloat) {
        error = "unsupported sample format " + std::to_string(format.tag) + " (PCM or float only)";
        return false;
    }
    if (format.channels < 1 || format.channels > 2) {
        error = "unsupported channel count " + std::to_string(format.channels) + " (mono or stereo only)";
        return false;
    }
    if (rate < 1000 || rate > 384000) {
        error = "implausible sample rate " + std::to_string(rate);
        return false;
    }
    format.sampleRate = static_cast<int>(rate);
    // These sizes match the cases in DecodeSample, whose default branch takes PCM to be 32-bit; a
    // size added here needs a case there.
    const bool validBits = format.tag == kFormatPcm
                               ? (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32)
                               : (format.bits == 32 || format.bits == 64);
    if (!validBits) {
        error = "unsupported sample size of " + std::to_string(format.bits) + " bits";
        return false;
    }
    // For 16-bit stereo this wants 2 * 16 / 8 = 4. It also rules out a zero block size, by which
    // Decode divides.
    if (format.blockAlign != format.channels * format.bits / 8) {
        error = "block size does not match channels and sample size";
        return false;
    }
    return true;
}

// PCM is scaled so that the lowest value gives -1 and the highest falls just short of 1: 16-bit
// -32768 gives -1, 32767 about 0.99997. Float samples pass through without clamping.
float DecodeSample(const unsigned char* p, const Format& format) {
    if (format.tag == kFormatFloat) {
        if (format.bits == 32) {
            const std::uint32_t raw = ReadLe(p, 4);
            float v;
            std::memcpy(&v, &raw, sizeof v);
            return v;
        }
        const std::uint64_t raw = static_cast<std::uint64_t>(ReadLe(p, 4)) |
                                  (static_cast<std::uint64_t>(ReadLe(p + 4, 4)) << 32);
        double v;
        std::memcpy(&v, &raw, sizeof v);
        return static_cast<float>(v);
    }
    switch (format.bits) {
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f; // 8-bit WAV is unsigned
    case 16: return static_cast<float>(static_cast<std::int16_t>(ReadLe(p, 2))) / 32768.0f;
    case 24: {
        std::int32_t v = static_cast<std::int32_t>(ReadLe(p, 3));
        // Extends the sign from 24 to 32 bits: 0xFFFFFF reads as 16777215, and subtracting
        // 16777216 gives -1.
        if (v & 0x800000) v -= 0x1000000;
        return static_cast<float>(v) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(ReadLe(p, 4))) / 2147483648.0);
    }
}

} // namespace

std::shared_ptr<AudioClip> WavDecoder::Decode(std::string_view bytes, const std::string& name, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }

    Format format;
    bool haveFormat = false;
    const unsigned char* samples = nullptr;
    std::size_t sampleBytes = 0;
    // The RIFF size field is often wrong in files from simple writers, so the walk is bounded by
    // the bytes that are really there.
    std::size_t at = 12;
    // The subtraction can't wrap: size is at least 12 here, and at moves on only by amounts that
    // fit.
    while (size - at >= 8) {
        const unsigned char* chunk = data + at;
        const std::uint32_t chunkSize = ReadLe(chunk + 4, 4);
        const std::size_t remaining = size - at - 8;
        if (chunkSize > remaining) {
            error = "truncated file (a chunk runs past the end)";
            return nullptr;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ParseFormat(chunk + 8, chunkSize, format, error)) return nullptr;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = chunk + 8;
            sampleBytes = chunkSize;
            // Stopping here means a format chunk placed after the samples is not seen, and the
            // file is refused below.
            break;
        }
        // Chunks are padded to an even length; a missing pad byte on the last chunk is harmless.
        const std::size_t advance = 8 + static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
        // A 5-byte chunk takes 8 + 5 + 1 = 14 bytes; with 13 left the walk ends here, as at would
        // otherwise pass size.
        if (advance > size - at) break;
        at += advance;
    }
    if (!haveFormat) {
        error = "no format chunk before the samples";
        return nullptr;
    }
    if (!samples) {
        error = "no data chunk";
        return nullptr;
    }

    // The division drops an incomplete last frame: 10 bytes in blocks of 4 make 2 frames.
    const std::size_t frames = sampleBytes / static_cast<std::size_t>(format.blockAlign);
    if (frames == 0) {
        error = "no samples";
        return nullptr;
    }
    // Checked before the float buffer is allocated, so an overlong file is refused without that
    // cost.
    if (static_cast<double>(AudioClip::ConvertedFrames(frames, format.sampleRate)) >
        AudioClip::kMaxSeconds * AudioClip::kSampleRate) {
        error = "longer than " + std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) + " seconds";
        return nullptr;
    }

    const int bytesPerSample = format.bits / 8;
    std::vector<float> decoded(frames * static_cast<std::size_t>(format.channels));
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        // i counts samples, not frames: in 16-bit stereo the right side of frame 3 is i = 7, at
        // byte 14.
        decoded[i] = DecodeSample(samples + i * static_cast<std::size_t>(bytesPerSample), format);
    }
    auto clip = AudioClip::FromInterleaved(name, decoded.data(), frames, format.channels, format.sampleRate);
    if (!clip) error = "could not convert the samples";
    return clip;
}

} // namespace engine
