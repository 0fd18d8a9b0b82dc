#pragma once

#include "engine/routines/routine.h"

#include <vector>

namespace engine {

class Component;

/// Resumes routines whose wait is over, once a frame, in the order they were started.
///
/// A routine of an inactive object (itself or a parent switched off) is paused, not stopped: it is
/// not resumed, and a condition it waits on is not asked, until the object is active again; then it
/// goes on from the wait it was in. The clocks keep running meanwhile, so a wait whose time passed
/// while the object was off ends in the first frame the object is back. Objects are hidden and shown
/// again all the time (a world's scenery, the bins between attempts, panels behind a popup) and none
/// of them has a hook to start its routines anew. A disabled component is not an inactive object:
/// its routines go on. Only the end of the component ends its routines.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine up to its first wait; a routine that finishes at once is not kept.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    void ResumeDue();
    void SetClock(double gameTime, double realTime, long frame);
    std::size_t count() const;

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        std::coroutine_handle<Routine::promise_type> handle;
        bool cancelled = false;
    };
    bool IsDue(const RoutineWait& wait) const;
    bool IsOwnerActive(const Entry& e) const;
    void DropFinished();
    void Cancel(Entry& e);

    RoutineClock clock_;
    std::vector<Entry> entries_;
    std::vector<RoutineId> running_; // a routine may stop itself; its frame is destroyed once it suspends
    bool IsRunning(RoutineId id) const;
    RoutineId nextId_ = 1;
};

} // namespace engine
