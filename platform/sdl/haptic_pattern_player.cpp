/*
 * Hands patterns to one worker thread, which Play starts on first use and wakes through changed_.
 * The mutex guards the waiting pattern and both flags, and is also held around the motor
 * callbacks, so these must not call back into the player. The destructor wakes the worker and
 * joins it.
 */
#include "platform/sdl/haptic_pattern_player.h"

#include <algorithm>
#include <chrono>

namespace platform {

HapticPatternPlayer::HapticPatternPlayer(Rumble rumble, Stop stop) : rumble_(std::move(rumble)), stop_(std::move(stop)) {}

HapticPatternPlayer::~HapticPatternPlayer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void HapticPatternPlayer::Buzz(int milliseconds) {
    if (milliseconds <= 0) return;
    std::lock_guard lock(mutex_);
    rumble_(std::min(milliseconds, kLongestStepMs));
}

void HapticPatternPlayer::Play(std::span<const int> onOffMilliseconds) {
    {
        std::lock_guard lock(mutex_);
        next_.clear();
        // Negative steps become 0 instead of being dropped, since a step's position decides buzz
        // or pause: {100, -5, 200} still buzzes for 200.
        for (int step : onOffMilliseconds) next_.push_back(std::clamp(step, 0, kLongestStepMs));
        // A flag of its own lets an empty pattern, too, cut short the one playing.
        hasNext_ = true;
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void HapticPatternPlayer::Run() {
    std::unique_lock lock(mutex_);
    auto interrupted = [this] { return hasNext_ || stopping_; };
    for (;;) {
        changed_.wait(lock, interrupted);
        if (stopping_) break;
        const std::vector<int> pattern = std::move(next_);
        next_.clear();
        hasNext_ = false;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const bool buzz = i % 2 == 0;
            if (buzz && pattern[i] > 0) rumble_(pattern[i]);
            // The wait lets go of the lock, so single buzzes and a new pattern get through.
            if (changed_.wait_for(lock, std::chrono::milliseconds(pattern[i]), interrupted)) break;
        }
    }
    if (stop_) stop_();
}

} // namespace platform
