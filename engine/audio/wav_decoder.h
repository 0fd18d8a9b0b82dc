#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Reads RIFF WAVE files: integer PCM of 8, 16, 24 or 32 bits and float of 32 or 64 bits (plain or
/// in the extensible header), mono or stereo, any rate. Every length is checked against the bytes
/// at hand, so a truncated or corrupt file is an error, never a read out of bounds.
class WavDecoder {
public:
    /// Null with a reason in error when the bytes are not a WAV file that can be played.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes, const std::string& name, std::string& error);
};

} // namespace engine
