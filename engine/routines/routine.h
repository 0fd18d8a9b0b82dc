#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

/// Waits a routine can co_await.
struct WaitSeconds {
    float seconds; ///< game seconds: stretched by the time scale, never over at scale 0
};
struct WaitRealSeconds {
    float seconds; ///< real seconds, whatever the time scale
};
struct NextFrame {};
struct WaitUntil {
    // GCC 12 mishandles a temporary that owns something in a co_await operand: as an aggregate it is
    // destroyed twice, with this constructor it is never destroyed. Conditions that capture `this` or
    // references are fine either way; one that owns state goes into a named local first:
    //     WaitUntil done{[result = std::move(result)] { return result->ready; }};
    //     co_await std::move(done);
    template <class Condition>
    explicit WaitUntil(Condition&& c) : condition(std::forward<Condition>(c)) {}
    std::function<bool()> condition; ///< checked once a frame in the routine phase
};

/// What a suspended routine waits for; the scheduler reads it.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, Frame, Condition };
    Kind kind = Kind::None;
    double until = 0.0;       ///< end time on the matching clock
    long afterFrame = 0;      ///< for Frame: resume in a later frame than this one
    std::function<bool()> condition;
};

/// A delayed behaviour written as a C++20 coroutine: `Routine Blink() { co_await WaitSeconds{1}; ... }`.
/// Start it with Component::StartRoutine; it is owned by that component and ends with it. It pauses
/// while the component's object is inactive and goes on when the object is active again.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        const struct RoutineClock* clock = nullptr;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // A routine is game code: an escaping exception would cross the runtime's frame loop.
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil&& w);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    std::coroutine_handle<promise_type> handle_;
};

/// The clocks a routine's waits are measured against; the scheduler points each routine at it.
struct RoutineClock {
    double gameTime = 0.0;
    double realTime = 0.0;
    long frame = 0;
};

} // namespace engine
