/*
 * Checks that pausing the application writes pending preference changes to the file before the
 * call returns. The test parses the file's bytes itself, since asking the game's store could show
 * a value that is only in memory.
 */
#include "platform/storage/file_preference_store.h"
#include "platform/storage/preference_data.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

TEST(GameSessionBackground, GoingToTheBackgroundPutsEveryChangeOnDiskBeforeItReturns) {
    testsupport::GameFixture game;
    game.Step(5);
    // A burst of combo coins just before the player leaves the game.
    for (int coins = 1; coins <= 50; ++coins) game.prefs().SetInt("ownedCoins", coins * 7);
    game.session().SetApplicationPaused(true);

    std::ifstream in(game.dataDir() / platform::FilePreferenceStore::kFileName, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto onDisk = platform::PreferenceData::Parse(bytes, nullptr);
    ASSERT_TRUE(onDisk);
    // The last of the fifty writes counts: 50 * 7 = 350.
    EXPECT_EQ(onDisk->GetInt("ownedCoins"), 350);
    EXPECT_TRUE(game.runtime().applicationPaused());
}

} // namespace
