/*
 * Turns each co_await in a routine into a RoutineWait on its promise and suspends;
 * RoutineScheduler reads that record to decide when to resume.
 */
#include "engine/routines/routine.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    // Stored as an end time: 2 seconds awaited at game time 10 end at 12.
    wait = {RoutineWait::Kind::GameSeconds, clock->gameTime + w.seconds, 0, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = {RoutineWait::Kind::RealSeconds, clock->realTime + w.seconds, 0, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {RoutineWait::Kind::Frame, 0.0, clock->frame, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil&& w) {
    wait = {RoutineWait::Kind::Condition, 0.0, 0, std::move(w.condition)};
    return {};
}

} // namespace engine
