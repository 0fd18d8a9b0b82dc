/*
 * Checks when and on which thread the file store writes. WatchedDisk stands between the store and
 * the real disk: it records the thread of each Replace and, between Hold and Release, keeps writes
 * waiting while the test goes on changing values. Each test declares the disk before the store, so
 * the disk outlives it and is still there for writes made while the store closes.
 */
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/file_preference_store.h"
#include "platform/storage/preference_data.h"
#include "platform/storage/preference_file_access.h"
#include "tests/platform/preference_test_support.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace platform::testing;

/// The disk, noting which thread writes; while `holding`, a write waits (at most a second) until
/// Release, as a slow flash chip makes the game wait.
class WatchedDisk final : public PreferenceFileAccess {
public:
    ReadStatus Read(const fs::path& file, std::string* bytes, std::string* problem) override {
        return Disk().Read(file, bytes, problem);
    }
    std::string Replace(const fs::path& target, const std::string& bytes) override {
        {
            std::unique_lock lock(mutex_);
            writers_.push_back(std::this_thread::get_id());
            // Waiting gives up the mutex, so Release can take it from another thread. The thread
            // id is recorded before the wait, so a held write already counts, and the one-second
            // limit turns a forgotten Release into a delay instead of a hang.
            released_.wait_for(lock, std::chrono::seconds(1), [this] { return !holding_; });
        }
        return Disk().Replace(target, bytes);
    }
    void Hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        released_.notify_all();
    }
    std::vector<std::thread::id> Writers() {
        std::lock_guard lock(mutex_);
        return writers_;
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    std::vector<std::thread::id> writers_;
};

TEST(PreferenceWriteBehind, ChangesReachTheDiskOffTheGameThreadCoalescedAndNoneLost) {
    TempFolder temp;
    WatchedDisk disk;
    disk.Hold();
    {
        FilePreferenceStore store(temp.Path(), disk);
        // Coins at every combo of a busy game, while the disk is slow.
        for (int coins = 1; coins <= 100; ++coins) {
            store.SetInt("ownedCoins", coins);
            ASSERT_EQ(store.GetInt("ownedCoins"), coins);  // the game reads the new value at once
        }
        disk.Release();
    }
    const auto writers = disk.Writers();
    ASSERT_FALSE(writers.empty());
    EXPECT_EQ(std::count(writers.begin(), writers.end(), std::this_thread::get_id()), 0) << "writes on the game thread";
    // One write may start with an early value such as 1 and wait; the next then carries 100. The
    // limit of 3 leaves room for one more.
    EXPECT_LE(writers.size(), 3u) << "a hundred changes while one write waits make one more write, not a hundred";
    FilePreferenceStore reopened(temp.Path());
    EXPECT_EQ(reopened.GetInt("ownedCoins"), 100);  // the last change before the store closed
}

TEST(PreferenceWriteBehind, FlushReturnsOnlyOnceTheFileHoldsEveryChange) {
    TempFolder temp;
    WatchedDisk disk;
    FilePreferenceStore store(temp.Path(), disk);
    store.SetInt("ownedCoins", 1);
    // Puts a complete file with 1 on disk first, so a later Flush that returned too early would
    // show up as the value 1.
    ASSERT_TRUE(store.Flush());
    disk.Hold();
    store.SetInt("ownedCoins", 2);
    store.SetString("costume1", "Costumes/costume3");
    std::thread slowDisk([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        disk.Release();
    });
    EXPECT_TRUE(store.Flush());
    const auto onDisk = PreferenceData::Parse(ReadBytes(store.FilePath()), nullptr);
    // Joined before the ASSERT below, which returns from the test on failure: destroying a
    // joinable std::thread ends the process.
    slowDisk.join();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->GetInt("ownedCoins"), 2);
    EXPECT_EQ(onDisk->GetString("costume1"), "Costumes/costume3");
}

} // namespace
} // namespace platform
