#pragma once

#include "engine/routines/routine.h"

#include <vector>

namespace engine {

class Component;

/// Resumes routines whose wait is over, once a frame, in the order they were started.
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
    void DropFinished();
    void Cancel(Entry& e);

    RoutineClock clock_;
    std::vector<Entry> entries_;
    std::vector<RoutineId> running_; // a routine may stop itself; its frame is destroyed once it suspends
    bool IsRunning(RoutineId id) const;
    RoutineId nextId_ = 1;
};

} // namespace engine
