#include "engine/audio/vorbis_decoder.h"

#include "engine/audio/vorbis_stream.h"

#include <cmath>
#include <vector>

namespace engine {

std::shared_ptr<AudioClip> VorbisDecoder::Decode(std::string_view bytes, const std::string& name,
                                                 std::string& error) {
    auto stream = VorbisStream::Open(std::make_shared<const std::string>(bytes), error);
    if (!stream) return nullptr;
    const int rate = stream->sampleRate();
    // The length in the last page is only a hint (a corrupt one could claim hours), so the
    // reservation is capped and the loop checks the real count as it goes.
    const auto maxSourceFrames = static_cast<std::size_t>(AudioClip::kMaxSeconds * rate);
    std::vector<float> decoded;
    if (stream->frames() > 0 && static_cast<std::size_t>(stream->frames()) <= maxSourceFrames) {
        decoded.reserve(static_cast<std::size_t>(stream->frames()) * 2);
    }
    constexpr int kChunkFrames = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * 2);
    std::size_t frames = 0;
    for (;;) {
        const int got = stream->ReadStereo(chunk.data(), kChunkFrames);
        if (got < 0) {
            error = "corrupt stream";
            return nullptr;
        }
        if (got == 0) break;
        frames += static_cast<std::size_t>(got);
        if (frames > maxSourceFrames) {
            error = "longer than " + std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) + " seconds";
            return nullptr;
        }
        decoded.insert(decoded.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got) * 2);
    }
    if (frames == 0) {
        error = "no samples";
        return nullptr;
    }
    auto clip = AudioClip::FromInterleaved(name, decoded.data(), frames, 2, rate);
    if (!clip) error = "could not convert the samples";
    return clip;
}

std::shared_ptr<AudioClip> VorbisDecoder::OpenStreamed(std::shared_ptr<const std::string> bytes,
                                                       const std::string& name, std::string& error) {
    auto stream = VorbisStream::Open(bytes, error);
    if (!stream) return nullptr;
    const std::int64_t frames = stream->frames();
    if (frames <= 0) {
        error = "no samples";
        return nullptr;
    }
    if (static_cast<double>(frames) > AudioClip::kMaxSeconds * stream->sampleRate()) {
        error = "longer than " + std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) + " seconds";
        return nullptr;
    }
    return AudioClip::Streamed(name, std::move(bytes), static_cast<std::size_t>(frames), stream->sampleRate());
}

} // namespace engine
