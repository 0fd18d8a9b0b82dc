/*
 * Turns Ogg Vorbis bytes into clips, either decoded in full through the slice decoder or left
 * encoded with just their length and rate read.
 */
#include "engine/audio/vorbis_decoder.h"

#include "engine/audio/vorbis_slice_decoder.h"
#include "engine/audio/vorbis_stream.h"

#include <limits>

namespace engine {

std::shared_ptr<AudioClip> VorbisDecoder::Decode(std::string_view bytes, const std::string& name,
                                                 std::string& error) {
    auto decoder = VorbisSliceDecoder::Open(std::make_shared<const std::string>(bytes), name, error);
    if (!decoder) return nullptr;
    // Finish refuses a decoder that is not done, so this repeats until Step reports the end, even
    // past INT_MAX frames.
    while (!decoder->Step(std::numeric_limits<int>::max())) {
    }
    return decoder->Finish(error);
}

std::shared_ptr<AudioClip> VorbisDecoder::OpenStreamed(std::shared_ptr<const std::string> bytes,
                                                       const std::string& name, std::string& error) {
    // The pointer is copied, not moved, since the clip takes it below; this stream serves for the
    // checks and closes on return.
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
