#include "engine/physics/trigger_contacts.h"

#include <algorithm>

namespace engine {

void TriggerContacts::Note(Id a, Id b, int delta) {
    const Key key{std::min(a, b), std::max(a, b)};
    State& state = pairs_[key];
    if (state.a == 0) {
        state.a = a;
        state.b = b;
    }
    // A fixture pair has at most one contact, but a rebuilt collider can end one and begin the next
    // in any order; never let a stray end drive the count below zero.
    state.contacts = std::max(0, state.contacts + delta);
    if (!state.touched) {
        state.touched = true;
        touched_.push_back(key);
    }
}

std::vector<TriggerContacts::Change> TriggerContacts::TakeChanges() {
    std::vector<Change> changes;
    const std::vector<Key> touched = std::move(touched_);
    touched_.clear();
    for (const Key& key : touched) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue; // forgotten meanwhile
        State& state = it->second;
        state.touched = false;
        const bool overlapping = state.contacts > 0;
        if (overlapping != state.reported) {
            state.reported = overlapping;
            changes.push_back({state.a, state.b, overlapping});
        }
        if (!overlapping) pairs_.erase(it);
    }
    return changes;
}

void TriggerContacts::Forget(Id id) {
    std::erase_if(pairs_, [id](const auto& entry) { return entry.first.low == id || entry.first.high == id; });
    std::erase_if(touched_, [id](const Key& k) { return k.low == id || k.high == id; });
}

} // namespace engine
