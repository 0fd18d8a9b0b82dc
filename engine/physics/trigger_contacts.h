#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

/// Turns the begin and end notes of trigger contacts, as the solver makes them, into one enter and
/// one exit per overlap of two colliders (named by their never-reused ids).
class TriggerContacts {
public:
    using Id = std::uint64_t;
    struct Change {
        Id a;
        Id b;
        bool began;
    };

    void NoteBegin(Id a, Id b) { Note(a, b, +1); }
    void NoteEnd(Id a, Id b) { Note(a, b, -1); }

    /// Overlaps that started or ended since the last call, in the order they were first noted. A pair
    /// that ends and starts again in between (a collider rebuilt after a resize) is no change.
    std::vector<Change> TakeChanges();

    /// Drops every pair of a collider that is gone, without reporting an exit.
    void Forget(Id id);

private:
    struct Key {
        Id low;
        Id high;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept {
            return std::hash<Id>{}(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
        }
    };
    struct State {
        Id a = 0; // as first noted, so that callbacks go out in a stable order
        Id b = 0;
        int contacts = 0;
        bool reported = false;
        bool touched = false;
    };

    void Note(Id a, Id b, int delta);

    std::unordered_map<Key, State, KeyHash> pairs_;
    std::vector<Key> touched_;
};

} // namespace engine
