// A value the current frame has used must outlive any budget until the frame ends (a frame that
// lost a picture it drew would make it again for its next draw), and room must be made before a new
// value is, never by dropping what the frame holds.
#include "platform/sdl/lru_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each value is a shared count: a dropped value lets its watcher expire.
using Cache = platform::FrameLruCache<int, std::shared_ptr<int>>;

struct Budget {
    const char* name;
    std::size_t maxEntries;
    std::size_t maxBytes;
};

// Each budget holds two of the values below; the third is over it by count or by bytes.
const Budget kBudgets[] = {
    {"by bytes", 100, 20},
    {"by count", 2, 1000},
};

TEST(FrameLruCacheTest, TheFramesValuesOutliveTheBudgetUntilTheFrameEnds) {
    for (const Budget& budget : kBudgets) {
        SCOPED_TRACE(budget.name);
        Cache cache(budget.maxEntries, budget.maxBytes);
        std::vector<std::weak_ptr<int>> watchers;
        for (int key = 0; key < 3; ++key) {
            watchers.push_back(cache.Insert(key, std::make_shared<int>(key), 10));
        }
        // One frame used all three: none may go, though the budget holds two.
        EXPECT_EQ(cache.size(), 3u);
        for (int key = 0; key < 3; ++key) {
            EXPECT_FALSE(watchers[key].expired()) << "value " << key << " was dropped during its frame";
            ASSERT_NE(cache.Find(key), nullptr);
        }

        cache.EndFrame();
        // The next frame draws the newest only, then one more: the two it did not use go, oldest first,
        // and what it used stays.
        ASSERT_NE(cache.Find(2), nullptr);
        watchers.push_back(cache.Insert(3, std::make_shared<int>(3), 10));
        EXPECT_EQ(cache.size(), 2u);
        EXPECT_TRUE(watchers[0].expired());
        EXPECT_TRUE(watchers[1].expired());
        EXPECT_FALSE(watchers[2].expired());
        EXPECT_FALSE(watchers[3].expired());
    }
}

TEST(FrameLruCacheTest, RoomIsMadeBeforeTheNewValueFromWhatTheFrameDidNotUse) {
    for (const Budget& budget : kBudgets) {
        SCOPED_TRACE(budget.name);
        Cache cache(budget.maxEntries, budget.maxBytes);
        std::weak_ptr<int> old = cache.Insert(0, std::make_shared<int>(0), 10);
        std::weak_ptr<int> recent = cache.Insert(1, std::make_shared<int>(1), 10);
        cache.EndFrame();
        ASSERT_NE(cache.Find(1), nullptr);
        // Room for one more: the value the frame did not use goes now, before the new one is made.
        cache.MakeRoom(10);
        EXPECT_TRUE(old.expired()) << "no room was made ahead of the new value";
        EXPECT_FALSE(recent.expired());
        EXPECT_LE(cache.bytes() + 10, budget.maxBytes);
        EXPECT_LT(cache.size(), budget.maxEntries);
        // Nothing is left that the frame may lose: asking for more room drops nothing.
        cache.MakeRoom(1000);
        EXPECT_FALSE(recent.expired()) << "a value the frame used was dropped to make room";
        EXPECT_EQ(cache.size(), 1u);
    }
}

TEST(FrameLruCacheTest, WithoutFramesTheOldestGoesOverBudgetThoughJustUsedAndTheNewestStaysAlone) {
    for (const Budget& budget : kBudgets) {
        SCOPED_TRACE(budget.name);
        platform::LruCache<int, std::shared_ptr<int>> cache(budget.maxEntries, budget.maxBytes);
        std::vector<std::weak_ptr<int>> watchers;
        for (int key = 0; key < 3; ++key) {
            watchers.push_back(cache.Insert(key, std::make_shared<int>(key), 10));
            ASSERT_NE(cache.Find(key), nullptr);
        }
        EXPECT_EQ(cache.size(), 2u);
        EXPECT_TRUE(watchers[0].expired()) << "a cache not bound to frames kept the oldest over its budget";
        EXPECT_FALSE(watchers[1].expired());
        // A value over the whole budget by itself is about to be drawn: it stays, alone.
        std::weak_ptr<int> big = cache.Insert(9, std::make_shared<int>(9), 5000);
        EXPECT_FALSE(big.expired());
        EXPECT_EQ(cache.size(), 1u);
    }
}

} // namespace
