#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace platform {

/// Plays buzz-and-pause patterns on one rumble motor. A motor takes one buzz at a time and the game
/// must not sit out the gaps, so the pattern runs on a thread of its own, started with the first
/// pattern; single buzzes go through here as well, so that the motor is driven from one side at a time.
class HapticPatternPlayer {
public:
    /// Starts a buzz of the given length on the motor.
    using Rumble = std::function<void(int milliseconds)>;
    /// Stops the motor.
    using Stop = std::function<void()>;

    HapticPatternPlayer(Rumble rumble, Stop stop);
    /// Ends a pattern still playing at once, without waiting out its steps.
    ~HapticPatternPlayer();
    HapticPatternPlayer(const HapticPatternPlayer&) = delete;
    HapticPatternPlayer& operator=(const HapticPatternPlayer&) = delete;

    void Buzz(int milliseconds);
    /// Buzz, pause, buzz ... in milliseconds; replaces a pattern still playing.
    void Play(std::span<const int> onOffMilliseconds);

    /// A longer step is a mistake in the pattern, not a wish to buzz for minutes.
    static constexpr int kLongestStepMs = 5000;

private:
    void Run();

    Rumble rumble_;
    Stop stop_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int> next_; ///< a pattern waiting to start
    bool hasNext_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform
