// The timed gift on the menu's gift button and the gift dumpster screen, through the whole game with
// the device's clock in the test's hands.
#include "core/const_vars.h"
#include "engine/core/random.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/screen_setup.h"
#include "platform/services/device_clock.h"
#include "platform/storage/preference_store.h"
#include "progression/gift_dumpster.h"
#include "progression/timed_gift_controller.h"
#include "services/rewarded_video_service.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::GameFixture;
constexpr const char* kFirstBonus = "firstBonusPopup";
// The costumes a gift can hold. Storing all four as owned forces a costume draw to end in coins.
const int kGiftCostumes[] = {24, 25, 26, 27};

// Prepares a player who has already had the first bonus, with 100 coins, `timer` seconds left to
// wait and the costumes in `owned` unlocked.
GameFixture::Setup AfterFirstBonus(float timer, bool ready = false, std::vector<int> owned = {}, std::uint64_t seed = 1) {
    GameFixture::Setup setup;
    setup.seed = seed;
    // Captures by copy, because the hook runs at boot, long after this function and its parameters
    // are gone.
    setup.beforeBoot = [=](platform::PreferenceStore& prefs) {
        prefs.SetInt(kFirstBonus, 1);
        // The date stored with it equals the fixture's starting time, so no time away is taken off
        // and the wait begins at `timer`.
        prefs.SetFloat(TimedGiftController::kGiftTimerKey, timer);
        // The fixture's clock starts at 2027-01-01 00:00 UTC.
        prefs.SetString(TimedGiftController::kDateKey, "2027-01-01T00:00:00Z");
        prefs.SetInt(TimedGiftController::kGiftActiveKey, ready ? 1 : 0);
        prefs.SetInt("ownedCoins", 100);
        for (int id : owned) prefs.SetInt(ConstVars::kAchievementKey + std::to_string(id), 1);
    };
    return setup;
}

// Waits up to 120 frames for the gift button. It returns a reference, so a missing button is
// reported by throwing; GoogleTest's ASSERT macros only work in functions returning void.
TimedGiftController& Gift(GameFixture& g) {
    g.RunUntil([&] { return TimedGiftController::Find(g.runtime()) != nullptr; }, 120);
    g.Step(); // its Start reads the stored wait
    TimedGiftController* gift = TimedGiftController::Find(g.runtime());
    if (!gift) throw std::runtime_error("no gift button");
    return *gift;
}

bool Shows(const engine::ObjectHandle& object) { return object && object->activeInHierarchy(); }

GiftDumpster* OpenGiftScreen(GameFixture& g) {
    // Called only for its waiting: the menu has to be up before its button can be pressed.
    Gift(g);
    g.Step(5);
    g.Find("Background")->GetComponent<ScreenSetup>()->giftButtonPressed();
    g.Step(2);
    engine::GameObject* screen = g.Find("GiftDumpster");
    // Null when the screen did not open, so callers assert on the result before using it.
    return screen ? screen->GetComponent<GiftDumpster>() : nullptr;
}

TEST(TimedGift, AFirstRunStoresTheDateAndWaitsDormantUntilTheFirstBonusPopupMakesItReady) {
    GameFixture g;
    TimedGiftController& gift = Gift(g);
    g.Step(30);
    EXPECT_FALSE(g.prefs().GetString(TimedGiftController::kDateKey).empty());
    // The full wait of 30 minutes, 1800 seconds.
    EXPECT_FLOAT_EQ(g.prefs().GetFloat(TimedGiftController::kGiftTimerKey), 1800.0f);
    EXPECT_FLOAT_EQ(gift.timer, 1800.0f) << "dormant: the wait does not run";
    EXPECT_FALSE(Shows(gift.timerBadge));
    EXPECT_FALSE(gift.IsGiftReady());

    // The first bonus popup: the third game played, and a popup to show.
    g.prefs().SetInt(ConstVars::kNumberOfPlays, 3);
    // A bare object stands in for the real popup, which is enough for firstPopups to have
    // something to show.
    g.runtime().RegisterTemplate("CoinPopup", [](engine::Runtime& rt) { return &rt.CreateObject("CoinPopup"); });
    ASSERT_TRUE(g.Find("Background")->GetComponent<ScreenSetup>()->firstPopups());
    g.Step();
    EXPECT_TRUE(gift.IsGiftReady());
    EXPECT_TRUE(Shows(gift.openText));
    EXPECT_FALSE(Shows(&gift.timerText->gameObject()));
}

// `left` is the number of seconds the absence takes off the saved wait; it is read only when the
// gift is not ready.
struct AwayCase {
    const char* name;
    std::int64_t secondsAway;
    bool ready;
    float left;
};

void PrintTo(const AwayCase& c, std::ostream* out) { *out << c.name; }

class TimeAway : public testing::TestWithParam<AwayCase> {};

TEST_P(TimeAway, CountsTheDeviceTimeInTheBackground) {
    const AwayCase& c = GetParam();
    GameFixture g(AfterFirstBonus(600.0f));
    TimedGiftController& gift = Gift(g);
    g.runtime().SetApplicationPaused(true);
    // Pausing stores the running wait. A few frames have passed since the boot, hence the
    // tolerance around 600.
    const float saved = g.prefs().GetFloat(TimedGiftController::kGiftTimerKey);
    EXPECT_NEAR(saved, 600.0f, 0.5f);
    // No frame runs between pausing and resuming, so the change in the wait comes from the
    // device's clock alone.
    g.clock().Advance(c.secondsAway);
    g.runtime().SetApplicationPaused(false);
    g.Step();
    // 700 seconds away outlast the 600 of the wait, so the gift is ready.
    EXPECT_EQ(gift.IsGiftReady(), c.ready);
    if (!c.ready) {
        // After 100 seconds about 500 remain. A clock set back by an hour takes off nothing and
        // adds nothing.
        EXPECT_NEAR(gift.timer, saved - c.left, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Gaps, TimeAway,
                         testing::Values(AwayCase{"SevenHundredSecondsAway", 700, true, 0.0f},
                                         AwayCase{"OneHundredSecondsAway", 100, false, 100.0f},
                                         AwayCase{"TheClockWentBackAnHour", -3600, false, 0.0f}),
                         [](const testing::TestParamInfo<AwayCase>& p) { return std::string(p.param.name); });

TEST(GiftDumpster, OpeningTheGiftRestartsTheWaitAndTheSecondPressClosesTheScreen) {
    GameFixture g(AfterFirstBonus(0.0f, true));
    GiftDumpster* screen = OpenGiftScreen(g);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->openButtonActive);
    const int coinsBefore = g.prefs().GetInt("ownedCoins");
    screen->buyButtonPressed();
    // The ready flag is cleared in the press itself, before the prize is shown, so the stored
    // state already counts the gift as used.
    EXPECT_FALSE(g.prefs().GetInt(TimedGiftController::kGiftActiveKey));
    g.Step();
    EXPECT_FALSE(screen->buyButton->IsInteractable());
    // One second after opening the badge counts from 29:59.
    g.Step(59);
    EXPECT_EQ(TimedGiftController::Find(g.runtime())->timerText->text, "29:59") << TimedGiftController::Find(g.runtime())->timer << " " << g.runtime().time().deltaTime;
    ASSERT_TRUE(g.RunUntil([&] { return screen->priceClaimed; }, 180));
    EXPECT_TRUE(Shows(&screen->price->gameObject()));
    EXPECT_FALSE(Shows(&screen->dumpster->gameObject()));
    EXPECT_EQ(screen->buyButtonText->text, "OK");
    // The draw gives either a costume or coins, and `model` tells which: set, its key must be
    // stored; empty, the coins must have been added.
    if (screen->model) {
        EXPECT_NE(g.prefs().GetInt(ConstVars::kAchievementKey + std::to_string(screen->model->id)), 0);
    } else {
        EXPECT_EQ(g.prefs().GetInt("ownedCoins"), coinsBefore + screen->coinsWon);
    }
    // The same button now reads OK, and pressing it closes the screen instead of opening another
    // gift.
    screen->buyButtonPressed();
    g.Step(2);
    EXPECT_EQ(g.Find("GiftDumpster"), nullptr);
}

TEST(GiftDumpster, OpeningWithNoGiftReadyDoesNothing) {
    GameFixture g(AfterFirstBonus(900.0f));
    GiftDumpster* screen = OpenGiftScreen(g);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->openButtonActive);
    // The handler is called directly, so it has to check for itself that a gift is ready.
    screen->buyButtonPressed();
    g.Step(90);
    EXPECT_FALSE(screen->isBought || screen->priceClaimed);
    EXPECT_GT(Gift(g).timer, 800.0f);
}

// Plays each of eight seeds twice, with all gift costumes owned and with none. The first run must
// pay at least 30 coins and give no costume; the second proves that these seeds reach the costume
// branch at all.
TEST(GiftDumpster, ACostumeDrawThatHitsAnOwnedCostumePaysCoins) {
    int costumesWhenNoneOwned = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (bool allOwned : {true, false}) {
            GameFixture g(AfterFirstBonus(0.0f, true,
                                          allOwned ? std::vector<int>(std::begin(kGiftCostumes), std::end(kGiftCostumes))
                                                   : std::vector<int>{},
                                          seed));
            GiftDumpster* screen = OpenGiftScreen(g);
            ASSERT_NE(screen, nullptr);
            screen->buyButtonPressed();
            ASSERT_TRUE(g.RunUntil([&] { return screen->priceClaimed; }, 180));
            if (allOwned) {
                EXPECT_FALSE(screen->model) << "seed " << seed;
                EXPECT_EQ(g.prefs().GetInt("ownedCoins"), 100 + screen->coinsWon);
                EXPECT_GE(screen->coinsWon, 30);
            } else if (screen->model) {
                // Counted, not asserted, because a single seed may just as well draw coins.
                ++costumesWhenNoneOwned;
            }
        }
    }
    // The same seeds do draw costumes when none is owned: the owned case was really tried.
    EXPECT_GT(costumesWhenNoneOwned, 0);
}

TEST(GiftDumpster, AnEmptyGiftCatalogueAlwaysPaysCoins) {
    engine::Random random;
    // No model means coins. Fifty draws from one generator make a costume slipping through by luck
    // unlikely.
    for (int draw = 0; draw < 50; ++draw) EXPECT_FALSE(GiftDumpster::DrawPrize(random, {}));
}

/// A video service that answers what the test says.
class ScriptedVideo : public RewardedVideoService {
public:
    // Registers itself as the game's video service for as long as it lives; the destructor takes
    // it out again, so no later test meets a dead pointer.
    explicit ScriptedVideo(RewardedVideoResult result) : result_(result) { Attach(this); }
    ~ScriptedVideo() override { Attach(nullptr); }
    bool IsReady() override { return true; }
    void Show(std::function<void(RewardedVideoResult)> onResult) override {
        ++shown;
        // Answers before Show returns, so the caller's result handler runs in the same press.
        onResult(result_);
    }
    int shown = 0;

private:
    RewardedVideoResult result_;
};

struct VideoCase {
    const char* name;
    std::optional<RewardedVideoResult> result; ///< none: no video service
    int paidPerVideo;
};

void PrintTo(const VideoCase& c, std::ostream* out) { *out << c.name; }

class CoinVideos : public testing::TestWithParam<VideoCase> {};

TEST_P(CoinVideos, ThreeADayCountedWhenAskedAndPaidOnlyWhenWatched) {
    const VideoCase& c = GetParam();
    // Declared before the game and so destroyed after it: the service outlives the game that uses
    // it. emplace builds it in place, which keeps the address it registers valid.
    std::optional<ScriptedVideo> video;
    if (c.result) video.emplace(*c.result);
    GameFixture g(AfterFirstBonus(900.0f));
    GiftDumpster* screen = OpenGiftScreen(g);
    ASSERT_NE(screen, nullptr);
    // One press more than the daily three, to reach the limit and go past it.
    for (int press = 1; press <= 4; ++press) {
        screen->freeCoinsButtonPressed();
        g.Step();
        // The press is counted, not the video watched: skipped videos and a missing service use up
        // the day's three as well.
        EXPECT_EQ(g.prefs().GetInt(ConstVars::kCoinAdsPlayed), std::min(press, 3)) << "press " << press;
        // The button goes off with the third press. The fourth still calls the handler, which must
        // neither count nor show anything.
        EXPECT_EQ(screen->coinsForAdButton->IsInteractable(), press < 3) << "press " << press;
    }
    if (video) {
        EXPECT_EQ(video->shown, 3);
    }
    // Watched videos give 100 + 3 * 10 = 130; the other two cases stay at 100.
    EXPECT_EQ(g.prefs().GetInt("ownedCoins"), 100 + 3 * c.paidPerVideo);
    EXPECT_EQ(screen->coinNumber->text, std::to_string(100 + 3 * c.paidPerVideo));
}

INSTANTIATE_TEST_SUITE_P(Answers, CoinVideos,
                         testing::Values(VideoCase{"Watched", RewardedVideoResult::Finished, 10},
                                         VideoCase{"Skipped", RewardedVideoResult::Skipped, 0},
                                         VideoCase{"NoVideoService", std::nullopt, 0}),
                         [](const testing::TestParamInfo<VideoCase>& p) { return std::string(p.param.name); });

TEST(GiftDumpster, TheVideoButtonStaysOffOnTheDayOfTheThirdVideo) {
    GameFixture::Setup setup = AfterFirstBonus(900.0f);
    // The earlier hook is kept and called first, since assigning a new one would otherwise drop
    // the wait, the date and the coins it stores.
    auto before = setup.beforeBoot;
    setup.beforeBoot = [before](platform::PreferenceStore& prefs) {
        before(prefs);
        prefs.SetInt(ConstVars::kCoinAdsPlayed, 3);
    };
    GameFixture g(std::move(setup));
    GiftDumpster* screen = OpenGiftScreen(g);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->coinsForAdButton->IsInteractable());
}

} // namespace
