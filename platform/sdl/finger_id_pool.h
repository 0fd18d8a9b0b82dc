#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// Gives each finger on a touch device a small id from 0 up, lowest free first, as a phone numbers
/// them: game code takes finger 0 for the player's first finger. The mouse is finger 0 too, so 0 is
/// kept out of use while the mouse button is held.
class FingerIdPool {
public:
    /// The finger's id, handing out a new one when the finger was not down.
    int Acquire(std::int64_t device, std::int64_t finger);
    std::optional<int> Find(std::int64_t device, std::int64_t finger) const;
    /// Whether a finger is down with this id now.
    bool IsActive(int id) const;
    /// Forgets the finger. Its id stays out of use until Recycle, so that an up and the next
    /// finger's down in the same batch of events never share an id (that would merge two touches).
    std::optional<int> Release(std::int64_t device, std::int64_t finger);
    /// Releases every finger and returns their ids.
    std::vector<int> ReleaseAll();
    /// Frees the released ids for new fingers; call it between batches of events.
    void Recycle() { released_.clear(); }
    /// While held, id 0 belongs to the mouse and fingers get the next free ids.
    void HoldZeroForMouse(bool held) { mouseHoldsZero_ = held; }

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
    bool mouseHoldsZero_ = false;
};

} // namespace platform
