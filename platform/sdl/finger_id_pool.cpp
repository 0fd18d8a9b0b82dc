/*
 * Numbers fingers by probing upward from 0 past ids that are active, released but not yet
 * recycled, or held by the mouse. Releasing moves an id from active_ to released_, and only
 * Recycle empties that list, so ids climb if it is not called between batches.
 */
#include "platform/sdl/finger_id_pool.h"

#include <algorithm>

namespace platform {

bool FingerIdPool::InUse(int id) const {
    if (id == 0 && mouseHoldsZero_) return true;
    return std::any_of(active_.begin(), active_.end(), [id](const Entry& e) { return e.id == id; }) ||
           std::find(released_.begin(), released_.end(), id) != released_.end();
}

int FingerIdPool::Acquire(std::int64_t device, std::int64_t finger) {
    if (auto id = Find(device, finger)) return *id;
    // With 0 and 2 active and 1 just released, the next finger gets 3; after Recycle it would get
    // 1.
    int id = 0;
    while (InUse(id)) ++id;
    active_.push_back({device, finger, id});
    return id;
}

bool FingerIdPool::IsActive(int id) const {
    return std::any_of(active_.begin(), active_.end(), [id](const Entry& e) { return e.id == id; });
}

std::optional<int> FingerIdPool::Find(std::int64_t device, std::int64_t finger) const {
    for (const Entry& e : active_) {
        if (e.device == device && e.finger == finger) return e.id;
    }
    return std::nullopt;
}

std::optional<int> FingerIdPool::Release(std::int64_t device, std::int64_t finger) {
    for (auto it = active_.begin(); it != active_.end(); ++it) {
        if (it->device == device && it->finger == finger) {
            // Copied out first, because erase invalidates the iterator.
            const int id = it->id;
            active_.erase(it);
            released_.push_back(id);
            return id;
        }
    }
    return std::nullopt;
}

std::vector<int> FingerIdPool::ReleaseAll() {
    std::vector<int> ids;
    for (const Entry& e : active_) {
        ids.push_back(e.id);
        released_.push_back(e.id);
    }
    active_.clear();
    return ids;
}

} // namespace platform
