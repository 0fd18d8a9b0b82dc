#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Reads Ogg Vorbis files (mono or stereo, any rate) in full at load.
class VorbisDecoder {
public:
    /// Null with a reason in error when the bytes are not a playable Ogg Vorbis stream. A stream
    /// cut short decodes up to the last complete page it has.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes, const std::string& name, std::string& error);
};

} // namespace engine
