#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

/// Keeps the most recently used values within a count and a byte budget. Textures are what it
/// holds in practice: dropping a value frees it, so the budget bounds video memory.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    LruCache(std::size_t maxEntries, std::size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

    /// The value, now the most recent one; null when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    /// Whether the key holds a value, leaving the order as it is.
    bool Contains(const Key& key) const { return index_.count(key) != 0; }

    /// Replaces any value under the key. The new value survives even when it alone is over budget,
    /// because the caller is about to draw it.
    Value& Insert(const Key& key, Value value, std::size_t bytes) {
        Erase(key);
        order_.push_front(Node{key, std::move(value), bytes});
        index_.emplace(key, order_.begin());
        bytes_ += bytes;
        while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_)) {
            Node& last = order_.back();
            bytes_ -= last.bytes;
            index_.erase(last.key);
            order_.pop_back();
        }
        return order_.front().value;
    }

    void Erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        order_.erase(it->second);
        index_.erase(it);
    }

    /// The value used longest ago; null when empty.
    Value* Oldest() { return order_.empty() ? nullptr : &order_.back().value; }
    void EraseOldest() {
        if (order_.empty()) return;
        bytes_ -= order_.back().bytes;
        index_.erase(order_.back().key);
        order_.pop_back();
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
    };

    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::list<Node> order_;
    std::unordered_map<Key, typename std::list<Node>::iterator, Hash> index_;
};

} // namespace platform
