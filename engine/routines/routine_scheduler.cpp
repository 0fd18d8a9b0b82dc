/*
 * Owns the coroutine frames of started routines and resumes them when their waits are over. Start
 * runs a routine to its first wait, and ResumeDue later checks each entry against the clocks last
 * given to SetClock. Routines may start or stop others, or themselves, while running, so a stopped
 * or finished entry only loses its handle at first, and ResumeDue erases the empty entries at its
 * end.
 */
#include "engine/routines/routine_scheduler.h"

#include "engine/core/component.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

void RoutineScheduler::SetClock(double gameTime, double realTime, long frame) {
    clock_ = {gameTime, realTime, frame};
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return 0;
    // Must be set before the first resume, since the waits compute their end times from it.
    handle.promise().clock = &clock_;
    const RoutineId id = nextId_++;
    entries_.push_back({id, owner, handle});
    // Run to the first wait now; nested starts and self-stops are handled as in ResumeDue.
    running_.push_back(id);
    handle.resume();
    running_.pop_back();
    // Looked up again by id, because nested starts may have reallocated the list.
    for (auto& e : entries_) {
        if (e.id != id) continue;
        if (e.cancelled || e.handle.done()) {
            e.handle.destroy();
            e.handle = {};
            return 0;
        }
        break;
    }
    return id;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::find(running_.begin(), running_.end(), id) != running_.end();
}

void RoutineScheduler::Cancel(Entry& e) {
    e.cancelled = true;
    // A frame must not be destroyed while it executes, so a running routine is only marked;
    // whoever resumed it destroys the frame once control returns.
    if (!e.handle || IsRunning(e.id)) return;
    e.handle.destroy();
    e.handle = {};
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e.id == id) Cancel(e);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e.owner == owner) Cancel(e);
    }
}

bool RoutineScheduler::IsOwnerActive(const Entry& e) const {
    return !e.owner || e.owner->gameObject().activeInHierarchy();
}

bool RoutineScheduler::IsDue(const RoutineWait& wait) const {
    switch (wait.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::GameSeconds: return clock_.gameTime >= wait.until;
    case RoutineWait::Kind::RealSeconds: return clock_.realTime >= wait.until;
    // A wait begun in frame 7 is due from frame 8 on, never within the same frame.
    case RoutineWait::Kind::Frame: return clock_.frame > wait.afterFrame;
    case RoutineWait::Kind::Condition: return !wait.condition || wait.condition();
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    // Routines started while resuming wait for the next frame: only the entries present now run.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto handle = entries_[i].handle;
        if (!handle || entries_[i].cancelled || !IsOwnerActive(entries_[i]) || !IsDue(handle.promise().wait)) continue;
        // Cleared before resuming, as the routine writes its next wait during the resume and
        // clearing afterwards would lose it.
        handle.promise().wait = {};
        running_.push_back(entries_[i].id);
        handle.resume();
        running_.pop_back();
        // Index, not reference: routines started while this one ran may have grown the list.
        Entry& e = entries_[i];
        if (e.handle && (e.cancelled || e.handle.done())) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    // Erasing waits until the loop is over, since it would shift the indices the loop relies on.
    DropFinished();
}

void RoutineScheduler::DropFinished() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
}

std::size_t RoutineScheduler::count() const {
    // Entries already emptied but not yet erased are left out.
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.handle); }));
}

} // namespace engine
