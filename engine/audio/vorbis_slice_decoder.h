#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_stream.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Decodes a whole Ogg Vorbis file into a clip a slice at a time, so that the work can be spread
/// over frames; a file decoded in slices gives the same samples as one decoded at once.
class VorbisSliceDecoder {
public:
    /// Null with a reason in error when the bytes do not start a playable stream.
    static std::unique_ptr<VorbisSliceDecoder> Open(std::shared_ptr<const std::string> bytes, std::string name,
                                                    std::string& error);

    /// Decodes up to about maxFrames more frames of the file; true once there is nothing left to
    /// decode (the stream ended or turned out damaged).
    bool Step(int maxFrames);
    bool done() const { return done_; }
    /// Once done: the clip, or null with the reason in error.
    std::shared_ptr<AudioClip> Finish(std::string& error);

private:
    VorbisSliceDecoder(std::unique_ptr<VorbisStream> stream, std::string name);

    std::unique_ptr<VorbisStream> stream_;
    std::string name_;
    std::vector<float> decoded_;
    std::vector<float> chunk_;
    std::size_t frames_ = 0;
    std::size_t maxFrames_ = 0;
    std::string error_;
    bool done_ = false;
};

} // namespace engine
