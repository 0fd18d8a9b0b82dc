/*
 * Checks how saved progress is turned into game state by PlayerState and CoinWallet. The tests
 * write raw preference keys, call the static functions and read the keys back, since both sides
 * share one preference store. Each test therefore creates its own IsolatedServices, or a whole
 * GameFixture, before the first call, and nothing carries over from one test to the next. Besides
 * fresh-install values, they cover derived values that are written back, rejected picture paths
 * and the limits on counters and coins.
 */
#include "core/const_vars.h"
#include "progression/coin_wallet.h"
#include "progression/player_state.h"
#include "progression/preference_keys.h"
#include "tests/catalogue/isolated_services.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using testsupport::IsolatedServices;
constexpr int kMaxInt = std::numeric_limits<int>::max();

TEST(PreferenceRegister, EveryKeyReadsAsItsTypesZeroOnAFreshInstall) {
    // A fresh install: the fixture's returning player would have "firstTime" and "isTutoEnabled" stored.
    testsupport::GameFixture::Setup freshInstall;
    freshInstall.introduction = true;
    freshInstall.firstRun = true;
    testsupport::GameFixture game(freshInstall);
    auto& prefs = game.prefs();
    // Numbered keys stand for their family: "achievementKey7" for the costumes, "maxScoreKey4" for
    // the best scores, "objective2_12" for challenge progress.
    const char* intKeys[] = {
        ConstVars::ownedCoinsKey, ConstVars::kmaxScoreKey, "maxScoreKey1", "maxScoreKey4", ConstVars::kLevelPlayed,
        ConstVars::kLevel2Unlocked, ConstVars::kLevel3Unlocked, ConstVars::tutoKey, "firstTime", "firstBonusPopup",
        ConstVars::kNumberOfPlays, ConstVars::kRatePopupDismiss, ConstVars::kSoundPreference,
        ConstVars::kVibratePreference, "achievementKey7", "worldkey2", "powerupkey5", ConstVars::kSelectedSkyBackKey,
        DinoControllerKeys::faceFrontKey, WardrobeKeys::selectedCostumeIndexKey, ObjectivesPanelKeys::kObjectiveLevelKey,
        "objective2_12", ConstVars::kConsecutiveDays, ConstVars::kCoinAdsPlayed, TimedGiftControllerKeys::kGiftActiveKey,
    };
    for (const char* key : intKeys) EXPECT_EQ(prefs.GetInt(key), 0) << key;
    // Each key is read with the getter of its own type, so the expected empty value is 0, 0.0f or
    // "".
    EXPECT_EQ(prefs.GetFloat(TimedGiftControllerKeys::kGiftTimerKey), 0.0f);
    const char* stringKeys[] = {ConstVars::dailyRewardDate, TimedGiftControllerKeys::kDateKey,
                                ConstVars::kSelectedWorldKey, DinoControllerKeys::costume1Key,
                                DinoControllerKeys::costume2Key};
    for (const char* key : stringKeys) EXPECT_EQ(prefs.GetString(key), "") << key;
}

TEST(PlayerState, AFreshInstallIsTheFirstRunState) {
    IsolatedServices services;
    // The checks below describe the state after the start-up defaults, not that of an untouched
    // store.
    PlayerState::ApplyWorldDefaultsAtStart();

    EXPECT_EQ(CoinWallet::OwnedCoins(), 0);
    // The level code starts at 1 although its key reads 0 on a fresh install: the 0 is translated,
    // not passed on.
    EXPECT_EQ(PlayerState::LevelCode(), 1);
    EXPECT_TRUE(PlayerState::IsTutorialPending());
    // Both settings are stored as "off" flags, so the 0 of a fresh install means that sound and
    // vibration are on.
    EXPECT_FALSE(PlayerState::IsSoundMuted());
    EXPECT_FALSE(PlayerState::IsVibrationOff());
    EXPECT_TRUE(PlayerState::IsWorldOwned(1));
    EXPECT_FALSE(PlayerState::IsWorldOwned(2));
    EXPECT_EQ(PlayerState::SelectedWorld(), "Worlds/world1");
    EXPECT_EQ(PlayerState::SelectedSky(), 1);
    EXPECT_TRUE(PlayerState::CurrentCostume().isDefault());
    EXPECT_FALSE(PlayerState::IsCostumeUnlocked(1));
    // Levels 1 and 4 need no unlocking; 2 and 3 start closed.
    EXPECT_TRUE(PlayerState::IsLevelOpen(1));
    EXPECT_TRUE(PlayerState::IsLevelOpen(4));
    EXPECT_FALSE(PlayerState::IsLevelOpen(2));
    EXPECT_FALSE(PlayerState::IsLevelOpen(3));
}

TEST(PlayerState, LaterStartsKeepTheChosenWorld) {
    IsolatedServices services;
    PlayerState::ApplyWorldDefaultsAtStart();
    services.prefs.SetString(ConstVars::kSelectedWorldKey, "Worlds/world3");
    services.prefs.SetInt(ConstVars::kSelectedSkyBackKey, 3);

    // The second call plays the part of a later start. It may fill in what is missing but must
    // leave a stored choice alone, or the player would be back in world 1 after every restart.
    PlayerState::ApplyWorldDefaultsAtStart();

    EXPECT_EQ(PlayerState::SelectedWorld(), "Worlds/world3");
    EXPECT_EQ(PlayerState::SelectedSky(), 3);
}

TEST(PlayerState, DerivedValuesAreWrittenBackWhereTheRulesSaySo) {
    IsolatedServices services;
    // With nothing stored this writes 1. The second call below finds 3 and keeps it.
    PlayerState::EnsureStoredLevelCode();
    EXPECT_EQ(services.prefs.GetInt(ConstVars::kLevelPlayed), 1);
    services.prefs.SetInt(ConstVars::kLevelPlayed, 3);
    PlayerState::EnsureStoredLevelCode();
    EXPECT_EQ(PlayerState::LevelCode(), 3);

    // Reading the world also writes: no start-up defaults were applied in this test, so the key
    // checked next can only have been filled by this read.
    EXPECT_EQ(PlayerState::SelectedWorld(), "Worlds/world1");
    EXPECT_EQ(services.prefs.GetString(ConstVars::kSelectedWorldKey), "Worlds/world1");
}

// A path that climbs out with ".." or starts at the root is refused. For the world the stored
// value is also replaced by the default; for the costume one bad path is enough to fall back to
// the default, even though the jump picture is a valid one.
TEST(PlayerState, StoredPicturePathsCannotLeaveTheContentFolder) {
    IsolatedServices services;
    services.prefs.SetString(ConstVars::kSelectedWorldKey, "../../etc/passwd");
    services.prefs.SetString(DinoControllerKeys::costume1Key, "/home/someone/face");
    services.prefs.SetString(DinoControllerKeys::costume2Key, "Costumes/Jumping/cos_chef_jump");

    EXPECT_EQ(PlayerState::SelectedWorld(), "Worlds/world1");
    EXPECT_EQ(services.prefs.GetString(ConstVars::kSelectedWorldKey), "Worlds/world1");
    EXPECT_TRUE(PlayerState::CurrentCostume().isDefault());

    // Only the idle path is replaced. The jump path stored earlier now counts too, because both
    // are acceptable together.
    services.prefs.SetString(DinoControllerKeys::costume1Key, "Costumes/Idle/cos_chef_idle");
    services.prefs.SetInt(DinoControllerKeys::faceFrontKey, 1);
    const CostumeInUse chef = PlayerState::CurrentCostume();
    EXPECT_EQ(chef.idle, "Costumes/Idle/cos_chef_idle");
    EXPECT_EQ(chef.jump, "Costumes/Jumping/cos_chef_jump");
    EXPECT_TRUE(chef.faceFront);
}

// Costumes and power-ups are owned with whatever non-zero number is stored, but a power-up is in
// play only at exactly 1: the 2 under "powerupkey2" means owned and not in play.
TEST(PlayerState, FlagsTakeAnyNonZeroValueExceptThePowerUpsInPlay) {
    IsolatedServices services;
    services.prefs.SetInt("achievementKey20", 20);  // the daily reward stores the costume's number
    services.prefs.SetInt("powerupkey2", 2);
    services.prefs.SetInt("powerupkey3", 1);

    EXPECT_TRUE(PlayerState::IsCostumeUnlocked(20));
    EXPECT_TRUE(PlayerState::IsPowerupOwned(2));
    EXPECT_FALSE(PlayerState::IsPowerupInPlay(2));
    EXPECT_TRUE(PlayerState::IsPowerupInPlay(3));
}

TEST(PlayerState, NumberOfPlaysStopsAtTen) {
    IsolatedServices services;
    // Fifteen calls against a limit of 10 show that the counter stops there instead of passing it
    // or starting over.
    for (int game = 0; game < 15; ++game) PlayerState::CountGamePlayed();
    EXPECT_EQ(services.prefs.GetInt(ConstVars::kNumberOfPlays), 10);
}

TEST(PlayerState, ATieKeepsTheBestButStillCountsTowardsTheTotal) {
    IsolatedServices services;
    services.prefs.SetInt("maxScoreKey2", 300);
    services.prefs.SetInt(ConstVars::kmaxScoreKey, 1000);

    // A best score must be beaten, not equalled: 300 against 300 is refused, 301 is accepted.
    EXPECT_FALSE(PlayerState::SaveBestScore(2, 300));
    EXPECT_EQ(PlayerState::AddToTotalScore(300), 1300);
    EXPECT_TRUE(PlayerState::SaveBestScore(2, 301));

    EXPECT_EQ(services.prefs.GetInt("maxScoreKey2"), 301);
    // Still 1000 + 300: saving the new best of 301 adds nothing to the total.
    EXPECT_EQ(services.prefs.GetInt(ConstVars::kmaxScoreKey), 1300);
}

struct Purchase {
    int balance;
    int price;
    bool bought;
    int balanceAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case in place of
// the raw bytes.
void PrintTo(const Purchase& c, std::ostream* out) { *out << "price " << c.price << ", balance " << c.balance; }

class CoinWalletPurchase : public ::testing::TestWithParam<Purchase> {};

// The return value and the stored balance are checked together: a refused purchase must report
// false and leave the balance untouched.
TEST_P(CoinWalletPurchase, SpendsOnlyWhatTheWalletHolds) {
    IsolatedServices services;
    const Purchase& purchase = GetParam();
    services.prefs.SetInt(ConstVars::ownedCoinsKey, purchase.balance);

    EXPECT_EQ(CoinWallet::SpendCoins(purchase.price), purchase.bought);
    EXPECT_EQ(services.prefs.GetInt(ConstVars::ownedCoinsKey), purchase.balanceAfter);
}

// A price of -10 has to be refused outright, since 50 - (-10) would leave 60 coins.
INSTANTIATE_TEST_SUITE_P(Cases, CoinWalletPurchase,
                         ::testing::Values(Purchase{300, 300, true, 0},    // exactly the balance
                                           Purchase{299, 300, false, 299}, // one coin short
                                           Purchase{500, 120, true, 380},
                                           Purchase{50, -10, false, 50})); // would pay the player

TEST(CoinWallet, AddsInOneStepAndSaturatesAtTheLargestValue) {
    IsolatedServices services;
    services.prefs.SetInt(ConstVars::ownedCoinsKey, 40);
    EXPECT_EQ(CoinWallet::AddCoins(30), 70);
    EXPECT_EQ(services.prefs.GetInt(ConstVars::ownedCoinsKey), 70);

    // Five below the limit, adding 100 would overflow an int. The sum stops at the largest value,
    // and a further 10 on a full wallet changes nothing.
    services.prefs.SetInt(ConstVars::ownedCoinsKey, kMaxInt - 5);
    EXPECT_EQ(CoinWallet::AddCoins(100), kMaxInt);
    EXPECT_EQ(CoinWallet::AddCoins(10), kMaxInt);
    EXPECT_EQ(services.prefs.GetInt(ConstVars::ownedCoinsKey), kMaxInt);
}

// The amount is ignored and the unchanged balance of 40 returned, not 10. Taking coins away is the
// job of SpendCoins, which can refuse.
TEST(CoinWallet, ANegativeAmountTakesNothing) {
    IsolatedServices services;
    services.prefs.SetInt(ConstVars::ownedCoinsKey, 40);
    EXPECT_EQ(CoinWallet::AddCoins(-30), 40);
    EXPECT_EQ(services.prefs.GetInt(ConstVars::ownedCoinsKey), 40);
}

} // namespace
