#include "engine/audio/vorbis_decoder.h"

// Only the declarations here; the decoder itself is compiled once at the end of this file, where
// its short macro names (L, C, R, CHECK ...) can no longer reach our code.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>
#undef STB_VORBIS_HEADER_ONLY

#include <climits>
#include <vector>

namespace engine {

namespace {

std::string DescribeError(int code) {
    switch (code) {
    case VORBIS_outofmem: return "out of memory";
    case VORBIS_missing_capture_pattern:
    case VORBIS_invalid_first_page: return "not an Ogg Vorbis stream";
    case VORBIS_unexpected_eof: return "truncated stream";
    case VORBIS_invalid_setup:
    case VORBIS_invalid_stream:
    case VORBIS_invalid_stream_structure_version:
    case VORBIS_continued_packet_flag_invalid:
    case VORBIS_incorrect_stream_serial_number: return "corrupt stream";
    case VORBIS_invalid_api_mixing:
    case VORBIS_feature_not_supported:
    case VORBIS_too_many_channels:
    case VORBIS_ogg_skeleton_not_supported: return "unsupported stream layout";
    default: return "could not decode stream (code " + std::to_string(code) + ")";
    }
}

} // namespace

std::shared_ptr<AudioClip> VorbisDecoder::Decode(std::string_view bytes, const std::string& name,
                                                 std::string& error) {
    if (bytes.size() < 4 || bytes.substr(0, 4) != "OggS") {
        error = "not an Ogg stream";
        return nullptr;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "file too large";
        return nullptr;
    }
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &code, nullptr);
    if (!vorbis) {
        error = DescribeError(code);
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const int channels = info.channels;
    const int rate = static_cast<int>(info.sample_rate);
    if (channels < 1 || channels > 2) {
        stb_vorbis_close(vorbis);
        error = "unsupported channel count " + std::to_string(channels) + " (mono or stereo only)";
        return nullptr;
    }
    if (rate < 1000 || rate > 384000) {
        stb_vorbis_close(vorbis);
        error = "implausible sample rate " + std::to_string(rate);
        return nullptr;
    }

    // The length in the last page is only a hint (a corrupt one could claim hours), so the
    // reservation is capped and the loop checks the real count as it goes.
    const auto maxSourceFrames = static_cast<std::size_t>(AudioClip::kMaxSeconds * rate);
    std::vector<float> decoded;
    const unsigned hinted = stb_vorbis_stream_length_in_samples(vorbis);
    if (hinted > 0 && hinted <= maxSourceFrames) decoded.reserve(static_cast<std::size_t>(hinted) * channels);

    constexpr int kChunkFrames = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    std::size_t frames = 0;
    for (;;) {
        const int got = stb_vorbis_get_samples_float_interleaved(vorbis, channels, chunk.data(),
                                                                 kChunkFrames * channels);
        if (got <= 0) break;
        frames += static_cast<std::size_t>(got);
        if (frames > maxSourceFrames) {
            stb_vorbis_close(vorbis);
            error = "longer than " + std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) + " seconds";
            return nullptr;
        }
        decoded.insert(decoded.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got) * channels);
    }
    stb_vorbis_close(vorbis);
    if (frames == 0) {
        error = "no samples";
        return nullptr;
    }
    auto clip = AudioClip::FromInterleaved(name, decoded.data(), frames, channels, rate);
    if (!clip) error = "could not convert the samples";
    return clip;
}

} // namespace engine

// The decoder's implementation, compiled in this one place. It is third-party C code; its
// warnings are not ours to fix.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#endif
#include <stb/stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
