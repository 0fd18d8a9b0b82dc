#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

/// Keeps the most recently used values within a count and a byte budget. Textures are what it
/// holds in practice: dropping a value frees it, so the budget bounds video memory.
///
/// Bound to frames (`kFrameBound`), a value the current frame has used is never pushed out: a frame
/// that needs more than the budget holds it all until it ends, instead of dropping a picture it has
/// drawn and making it again a moment later for its next draw. Room for a new value can then be
/// made before the value is: what is dropped for it leaves memory before the new one comes, and the
/// two never add up.
template <typename Key, typename Value, typename Hash = std::hash<Key>, bool kFrameBound = false>
class LruCache {
public:
    LruCache(std::size_t maxEntries, std::size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

    /// The value, now the most recent one (and used by this frame); null when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        it->second->frame = frame_;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    /// Whether the key holds a value, leaving the order as it is.
    bool Contains(const Key& key) const { return index_.count(key) != 0; }

    /// Replaces any value under the key. The new value survives even when it alone is over budget,
    /// because the caller is about to draw it; bound to frames, so do the others this frame used.
    Value& Insert(const Key& key, Value value, std::size_t bytes) {
        Erase(key);
        order_.push_front(Node{key, std::move(value), bytes, frame_});
        index_.emplace(key, order_.begin());
        bytes_ += bytes;
        Shrink(0, 0);
        return order_.front().value;
    }

    void Erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        order_.erase(it->second);
        index_.erase(it);
    }

    /// Drops values the frame has not used, longest unused first, until `bytes` more fit the budget
    /// and one more value fits the count (or nothing the frame may lose is left).
    void MakeRoom(std::size_t bytes)
        requires kFrameBound
    {
        Shrink(1, bytes);
    }
    /// Values used before this call belong to a frame that is over: they may make way from now on.
    void EndFrame()
        requires kFrameBound
    {
        ++frame_;
    }

    /// The value used longest ago; null when empty.
    Value* Oldest() { return order_.empty() ? nullptr : &order_.back().value; }
    void EraseOldest() {
        if (!order_.empty()) DropOldest();
    }

    void Clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
    }

    std::size_t size() const { return order_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Node {
        Key key;
        Value value;
        std::size_t bytes;
        std::uint64_t frame; ///< the last frame that used it
    };

    /// Whether the value used longest ago may make way.
    bool OldestMayGo() const {
        if constexpr (kFrameBound) {
            return !order_.empty() && order_.back().frame != frame_;
        } else {
            return order_.size() > 1;
        }
    }
    void Shrink(std::size_t moreEntries, std::size_t moreBytes) {
        while (OldestMayGo() && (order_.size() + moreEntries > maxEntries_ || bytes_ + moreBytes > maxBytes_)) {
            DropOldest();
        }
    }
    void DropOldest() {
        bytes_ -= order_.back().bytes;
        index_.erase(order_.back().key);
        order_.pop_back();
    }

    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::list<Node> order_;
    std::unordered_map<Key, typename std::list<Node>::iterator, Hash> index_;
};

/// The cache bound to frames.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
using FrameLruCache = LruCache<Key, Value, Hash, true>;

} // namespace platform
