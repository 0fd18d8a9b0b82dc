#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Reads an Ogg Vorbis file held in memory a piece at a time, as stereo float frames at the file's
/// own rate. A damaged stream is an error the caller hears of, never a crash.
class VorbisStream {
public:
    /// Null with a reason in error when the bytes do not start a playable Ogg Vorbis stream (mono or
    /// stereo, a plausible rate).
    static std::unique_ptr<VorbisStream> Open(std::shared_ptr<const std::string> bytes, std::string& error);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int sampleRate() const;
    /// Frames in the whole stream as its last page states it; 0 when it states none.
    std::int64_t frames() const;

    /// Writes up to maxFrames interleaved left/right frames to out. 0 at the end of the stream,
    /// -1 when the stream is damaged past reading on. Frames lost in a small hole are skipped.
    int ReadStereo(float* out, int maxFrames);
    /// Back to the first frame, for a loop; false when the stream cannot go there.
    bool Rewind();

private:
    struct Impl;
    explicit VorbisStream(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
