/*
 * Holds streamed clips until they are decoded, keyed by the clip's address. entries_ keeps each
 * added clip together with its result, while order_ lists just those still to decode, oldest
 * first. DecodeSlice and Playable share Decode, so a clip begun in slices is finished from where
 * it stopped when it is played.
 */
#include "engine/audio/clip_decode_queue.h"

#include "engine/core/log.h"

#include <algorithm>
#include <limits>
#include <string>

namespace engine {

void ClipDecodeQueue::Add(std::shared_ptr<const AudioClip> waiting) {
    if (!waiting || !waiting->streamed()) return;
    const AudioClip* key = waiting.get();
    if (entries_.count(key) != 0) return;
    Entry entry;
    // Holding the clip here keeps its address from being reused by another clip while it serves as
    // the key.
    entry.waiting = std::move(waiting);
    entries_.emplace(key, std::move(entry));
    order_.push_back(key);
}

std::shared_ptr<const AudioClip> ClipDecodeQueue::Playable(const std::shared_ptr<const AudioClip>& clip) {
    auto it = clip ? entries_.find(clip.get()) : entries_.end();
    if (it == entries_.end()) return clip;
    Entry& entry = it->second;
    if (!entry.done) {
        Decode(entry, -1);
        order_.erase(std::remove(order_.begin(), order_.end(), clip.get()), order_.end());
    }
    return entry.decoded;
}

bool ClipDecodeQueue::DecodeSlice(int frames) {
    if (order_.empty()) return false;
    Entry& entry = entries_.at(order_.front());
    if (Decode(entry, frames)) order_.pop_front();
    return true;
}

bool ClipDecodeQueue::Decode(Entry& entry, int frames) {
    if (entry.done) return true;
    if (!entry.decoder) {
        std::string error;
        entry.decoder = VorbisSliceDecoder::Open(entry.waiting->encoded(), entry.waiting->name(), error);
        if (!entry.decoder) {
            Log::Warning("sound " + entry.waiting->name() + " not loaded: " + error);
            // A failed open also counts as done, with decoded left null, so later plays neither
            // retry nor warn again.
            entry.done = true;
            return true;
        }
    }
    if (!entry.decoder->Step(frames < 0 ? std::numeric_limits<int>::max() : frames)) return false;
    Finish(entry);
    return true;
}

void ClipDecodeQueue::Finish(Entry& entry) {
    std::string error;
    entry.decoded = entry.decoder->Finish(error);
    if (!entry.decoded) Log::Warning("sound " + entry.waiting->name() + " not loaded: " + error);
    entry.decoder.reset();
    entry.done = true;
}

} // namespace engine
