#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// Gives each finger on a touch device a small id from 1 up (0 is the mouse), lowest free first,
/// so that game code can index fingers as it would on a phone.
class FingerIdPool {
public:
    /// The finger's id, handing out a new one when the finger was not down.
    int Acquire(std::int64_t device, std::int64_t finger);
    std::optional<int> Find(std::int64_t device, std::int64_t finger) const;
    /// Forgets the finger. Its id stays out of use until Recycle, so that an up and the next
    /// finger's down in the same batch of events never share an id (that would merge two touches).
    std::optional<int> Release(std::int64_t device, std::int64_t finger);
    /// Releases every finger and returns their ids.
    std::vector<int> ReleaseAll();
    /// Frees the released ids for new fingers; call it between batches of events.
    void Recycle() { released_.clear(); }

    std::size_t activeCount() const { return active_.size(); }

private:
    struct Entry {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };
    bool InUse(int id) const;

    std::vector<Entry> active_;
    std::vector<int> released_;
};

} // namespace platform
