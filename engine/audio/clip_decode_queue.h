#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_slice_decoder.h"

#include <cstddef>
#include <deque>
#include <map>
#include <memory>

namespace engine {

/// Short effects whose decoding waits, so that a start does not decode every sound before its
/// first screen. Each waits as a streamed clip (its headers read, its length known); it is decoded
/// a slice at a time between frames, or all at once when it is first played, whichever comes first.
/// Used on the game thread only.
class ClipDecodeQueue {
public:
    /// `waiting` must be a streamed clip; it keeps its place in the queue until decoded.
    void Add(std::shared_ptr<const AudioClip> waiting);

    /// The clip to play for `clip`: `clip` itself unless it waits here, in which case it is decoded
    /// now (its decoded clip from then on). Null when its file turned out damaged.
    std::shared_ptr<const AudioClip> Playable(const std::shared_ptr<const AudioClip>& clip);

    /// Decodes about `frames` more frames of the waiting clips, in the order they came; false when
    /// none was waiting.
    bool DecodeSlice(int frames);

    /// Clips not decoded yet.
    std::size_t waiting() const { return order_.size(); }

private:
    struct Entry {
        std::shared_ptr<const AudioClip> waiting;
        std::unique_ptr<VorbisSliceDecoder> decoder; ///< while it is being decoded
        std::shared_ptr<const AudioClip> decoded;     ///< null, once done, for a damaged file
        bool done = false;
    };

    /// Runs the entry's decoder for `frames` (all when negative); true once it is done.
    bool Decode(Entry& entry, int frames);
    void Finish(Entry& entry);

    std::map<const AudioClip*, Entry> entries_;
    std::deque<const AudioClip*> order_;
};

} // namespace engine
