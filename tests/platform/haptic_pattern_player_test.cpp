// The rumble patterns of the desktop: buzzes in order, pauses kept apart, a new pattern and the end
// of the service cutting into a long pause instead of waiting it out.
#include "platform/sdl/haptic_pattern_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using platform::HapticPatternPlayer;
using Clock = std::chrono::steady_clock;

/// Stands in for the motor; the player drives it from its own thread.
struct Motor {
    std::mutex mutex;
    std::vector<int> buzzes;
    int stops = 0;

    std::unique_ptr<HapticPatternPlayer> Player() {
        return std::make_unique<HapticPatternPlayer>(
            [this](int ms) {
                std::lock_guard lock(mutex);
                buzzes.push_back(ms);
            },
            [this] {
                std::lock_guard lock(mutex);
                ++stops;
            });
    }
    std::vector<int> Buzzes() {
        std::lock_guard lock(mutex);
        return buzzes;
    }
    /// Waits for the player's thread, up to two seconds.
    bool WaitForBuzzes(std::size_t count) {
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (Buzzes().size() < count) {
            if (Clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST(HapticPatternPlayer, BuzzesThePulsesInOrderAndPausesBetweenThem) {
    Motor motor;
    auto player = motor.Player();
    player->Play(std::vector<int>{4, 6, 5, 6, 7});
    ASSERT_TRUE(motor.WaitForBuzzes(3));
    EXPECT_EQ(motor.Buzzes(), (std::vector<int>{4, 5, 7}));

    // A single buzz, and a step far too long for a pulse, are kept within reason.
    player->Buzz(0);
    player->Play(std::vector<int>{100000});
    ASSERT_TRUE(motor.WaitForBuzzes(4));
    EXPECT_EQ(motor.Buzzes().back(), HapticPatternPlayer::kLongestStepMs);
    player.reset();
    EXPECT_EQ(motor.stops, 1) << "the motor is left still";
}

TEST(HapticPatternPlayer, ANewPatternOrTheEndCutsIntoALongPause) {
    Motor motor;
    auto player = motor.Player();
    player->Play(std::vector<int>{3, 4000, 3});
    ASSERT_TRUE(motor.WaitForBuzzes(1));
    player->Play(std::vector<int>{8});
    ASSERT_TRUE(motor.WaitForBuzzes(2)) << "the new pattern does not wait for the old one's pause";
    EXPECT_EQ(motor.Buzzes(), (std::vector<int>{3, 8}));

    player->Play(std::vector<int>{2, 4000, 2});
    ASSERT_TRUE(motor.WaitForBuzzes(3));
    const auto before = Clock::now();
    player.reset();
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(2)) << "closing the device does not sit out the pause";
    EXPECT_EQ(motor.Buzzes(), (std::vector<int>{3, 8, 2})) << "nothing of a replaced or ended pattern plays on";
}

} // namespace
