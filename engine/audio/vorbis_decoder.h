#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Reads Ogg Vorbis files (mono or stereo, any rate) with the reference decoder.
class VorbisDecoder {
public:
    /// The whole file decoded at once. Null with a reason in error when the bytes are not a
    /// playable Ogg Vorbis stream or are damaged past reading. A stream cut short decodes up to the
    /// last complete page it has.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes, const std::string& name, std::string& error);
    /// A clip that keeps the encoded bytes and is decoded as it plays; only the headers are read
    /// now. Null with a reason when they do not describe a playable stream.
    static std::shared_ptr<AudioClip> OpenStreamed(std::shared_ptr<const std::string> bytes, const std::string& name,
                                                   std::string& error);
};

} // namespace engine
