// The daily reward against a real time service on 127.0.0.1: which answers count a day, what the
// popup pays, and that a failing service is asked again with a growing wait and never holds up a frame.
#include "core/const_vars.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "flow/main_screen.h"
#include "platform/http/curl_http_client.h"
#include "platform/services/device_clock.h"
#include "platform/storage/preference_store.h"
#include "progression/daily_popup.h"
#include "progression/daily_reward.h"
#include "progression/service_time.h"
#include "services/usage_events.h"
#include "tests/progression/watched_http_client.h"
#include "tests/support/game_fixture.h"
#include "tests/support/local_http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using testsupport::GameFixture;
using testsupport::HttpJournal;
using testsupport::LocalHttpServer;

// The last counted visit, which the gaps in these tests are measured from. In UTC it is 04:00 on
// 22 December.
constexpr const char* kLastCounted = "2026-12-21T23:00-05:00";

// The utcOffset field stays the same even when the date ends in Z, so a test that passes such a
// date also shows that the offset is taken from the date text. The text is inserted without
// escaping and must not contain quotes.
LocalHttpServer::Reply ClockAnswer(const std::string& dateTime) {
    return {200, "{\"$id\":\"1\",\"currentDateTime\":\"" + dateTime + "\",\"utcOffset\":\"-05:00:00\"}"};
}

// What the preferences hold before the game boots. The 100 coins and 2 played ads are not zero, so
// that a payment, a reset and no change at all can be told apart.
struct Stored {
    std::string date;
    int streak = 0;
    int coins = 100;
    int coinAdsPlayed = 2;
    /// Costume numbers already owned.
    std::vector<int> owned = {};
};

/// The game booted against a time service that answers what the test says.
class DailyGame {
public:
    DailyGame(const Stored& stored, LocalHttpServer::Reply reply, double timeoutSeconds = 10.0)
        : server_([this](const std::string&) { return reply_; }), reply_(std::move(reply)),
          journal_(std::make_shared<HttpJournal>()) {
        GameFixture::Setup setup;
        setup.timeServiceUrl = server_.base();
        // The real client is wrapped in one that notes each request and answer. Both sides share
        // the journal, so the test can read it while the game owns the client.
        setup.http = [journal = journal_, timeoutSeconds] {
            return std::make_unique<testsupport::WatchedHttpClient>(
                std::make_unique<platform::CurlHttpClient>(
                    platform::CurlHttpClient::Limits{timeoutSeconds, platform::HttpClient::kMaxAnswerBytes}),
                journal);
        };
        // The stored values must be in place before the boot, because the first check of the day
        // starts with the game.
        setup.beforeBoot = [stored](platform::PreferenceStore& prefs) {
            prefs.SetString(ConstVars::dailyRewardDate, stored.date);
            prefs.SetInt(ConstVars::kConsecutiveDays, stored.streak);
            prefs.SetInt("ownedCoins", stored.coins);
            prefs.SetInt(ConstVars::kCoinAdsPlayed, stored.coinAdsPlayed);
            for (int id : stored.owned) prefs.SetInt(ConstVars::kAchievementKey + std::to_string(id), 1);
        };
        // The recorded events are shared by the whole program, so those of an earlier test are
        // dropped before this game can add its own.
        UsageEvents::Clear();
        game_ = std::make_unique<GameFixture>(std::move(setup));
        // The runtime exists only once the fixture has been built, so the journal gets it
        // afterwards.
        journal_->runtime = &game_->runtime();
    }

    GameFixture& g() { return *game_; }
    HttpJournal& journal() { return *journal_; }
    LocalHttpServer& server() { return server_; }

    /// Steps frames until `answers` answers have reached the game, then a few more for what they
    /// start; the wall clock only bounds the wait for the network.
    bool RunUntilAnswered(std::size_t answers) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // The count runs from the boot and not from this call: after RunUntilAnswered(1), waiting
        // for one more answer takes RunUntilAnswered(2).
        while (journal_->answered.size() < answers) {
            if (std::chrono::steady_clock::now() > end) return false;
            // While a request is under way the loop sleeps a little, so that game time does not
            // race ahead of the real network. Between requests it does not sleep, so a retry wait
            // of several game seconds passes in far less real time.
            if (journal_->waiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game_->Step();
        }
        game_->Step(5);
        return true;
    }

    // Looks the popup up anew on every call and gives null when there is none. Tests use this to
    // see whether it has closed, since a pointer kept from before may no longer be valid then.
    DailyPopup* popup() {
        engine::GameObject* object = game_->Find("DailyPopup");
        return object ? object->GetComponent<DailyPopup>() : nullptr;
    }
    std::string storedDate() { return game_->prefs().GetString(ConstVars::dailyRewardDate); }
    int streak() { return game_->prefs().GetInt(ConstVars::kConsecutiveDays); }
    int coins() { return game_->prefs().GetInt("ownedCoins"); }

private:
    // Members are destroyed in reverse order, so the game goes first, while the server and the
    // journal it uses still exist.
    LocalHttpServer server_;
    LocalHttpServer::Reply reply_;
    std::shared_ptr<HttpJournal> journal_;
    std::unique_ptr<GameFixture> game_;
};

// An empty handle counts as not active, so a wait can poll a part of the popup that does not exist
// yet.
bool IsActive(const engine::ObjectHandle& object) { return object && object->activeInHierarchy(); }

// ---- The service's dates ---------------------------------------------------------------------------

struct DateCase {
    const char* text;
    bool valid;
    // Compared only when the text is valid; the refused texts carry 0 as a filler.
    std::int64_t unixSeconds;
};

// The quotes make the empty text visible in the output.
void PrintTo(const DateCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ServiceDates : public testing::TestWithParam<DateCase> {};

// Parsing yields a moment in UTC seconds. Writing it out and parsing it again must give an equal
// value, which matters because the stored date is compared with later answers.
TEST_P(ServiceDates, ReadWithOrWithoutSecondsAndOffsetAndReadBackToTheSecond) {
    const DateCase& c = GetParam();
    const auto time = ServiceTime::Parse(c.text);
    ASSERT_EQ(time.has_value(), c.valid) << c.text;
    if (!time) return;
    EXPECT_EQ(time->unixSeconds, c.unixSeconds) << c.text;
    const auto again = ServiceTime::Parse(time->ToText());
    ASSERT_TRUE(again) << time->ToText();
    EXPECT_EQ(*again, *time) << time->ToText();
}

// 18:02 at -05:00 is 23:02 UTC, and 04:32:07 at +05:30 on the next day is 23:02:07 UTC, so both
// forms land on the same evening. A missing offset is read as UTC and fractions of a second are
// dropped. 29 February passes in 2024 but not in 2026. Hour 24, a one-digit minute, a date without
// a time and trailing text are refused. The cases are numbered because the texts themselves could
// not serve as test names.
INSTANTIATE_TEST_SUITE_P(
    Texts, ServiceDates,
    testing::Values(DateCase{"2026-12-22T18:02-05:00", true, 1797980520}, DateCase{"2026-12-22T23:02:07Z", true, 1797980527},
                    DateCase{"2026-12-22T23:02:07.6543Z", true, 1797980527},
                    DateCase{"2026-12-22T23:02:07", true, 1797980527}, DateCase{"2026-12-23T04:32:07+0530", true, 1797980527},
                    DateCase{"2024-02-29T00:00", true, 1709164800}, DateCase{"1999-12-31T23:59:59-00:00", true, 946684799},
                    DateCase{"", false, 0}, DateCase{"soon", false, 0}, DateCase{"2026-12-22", false, 0},
                    DateCase{"2026-13-01T00:00", false, 0}, DateCase{"2026-02-29T00:00", false, 0},
                    DateCase{"2026-12-22T24:00", false, 0}, DateCase{"2026-12-22T18:02-05:00 extra", false, 0},
                    DateCase{"2026-12-22T18:2-05:00", false, 0}, DateCase{"12/22/2026 18:02", false, 0}));

TEST(DailyReward, RetriesWaitDoublingFromOneSecondToFiveMinutes) {
    // The delay is 2 to the power of failures - 1, capped at 300 seconds: nine failures give 256,
    // while ten would give 512 and are held at 300. Forty failures check that the doubling does
    // not overflow on the way to the cap.
    const std::pair<int, float> expected[] = {{1, 1.0f}, {2, 2.0f}, {3, 4.0f}, {9, 256.0f}, {10, 300.0f}, {40, 300.0f}};
    for (auto [failures, seconds] : expected) EXPECT_FLOAT_EQ(DailyReward::RetryDelay(failures), seconds) << failures;
}

// ---- Counting days -----------------------------------------------------------------------------------

TEST(DailyReward, TheFirstCheckStoresTheServiceTimeAndCountsNothing) {
    // Without a stored date there is no gap to measure, so the first answer only becomes the
    // starting point for later visits.
    DailyGame game({"", 0}, ClockAnswer("2026-12-22T23:02:07Z"));
    ASSERT_TRUE(game.RunUntilAnswered(1));
    // Compared as moments and not as text, because the stored form may differ from the form the
    // service sent.
    EXPECT_EQ(ServiceTime::Parse(game.storedDate()), ServiceTime::Parse("2026-12-22T23:02:07Z")) << game.storedDate();
    EXPECT_EQ(game.streak(), 0);
    EXPECT_EQ(game.popup(), nullptr);
    EXPECT_EQ(game.coins(), 100);
    EXPECT_EQ(game.server().paths(), std::vector<std::string>{"/api/json/est/now"});
}

struct DayCase {
    const char* name;
    const char* serviceTime;
    int streakAfter;
    bool popup;
    // Whether the service's time replaces the stored date. If not, the next gap is still measured
    // from the old one.
    bool dateMoves;
    int coinAdsAfter;
};

void PrintTo(const DayCase& c, std::ostream* out) { *out << c.name; }

class DayCounting : public testing::TestWithParam<DayCase> {};

TEST_P(DayCounting, CountsFullDaysSinceTheLastCountedVisit) {
    const DayCase& c = GetParam();
    // Streak 4: no daily costume is for day 5, so a counted day pays coins.
    DailyGame game({kLastCounted, 4}, ClockAnswer(c.serviceTime));
    ASSERT_TRUE(game.RunUntilAnswered(1));
    EXPECT_EQ(game.streak(), c.streakAfter);
    EXPECT_EQ(game.popup() != nullptr, c.popup);
    EXPECT_EQ(ServiceTime::Parse(game.storedDate()), ServiceTime::Parse(c.dateMoves ? c.serviceTime : kLastCounted))
        << game.storedDate();
    // The count of played coin ads starts again whenever the stored date moves, even when the
    // streak is lost.
    EXPECT_EQ(game.g().prefs().GetInt(ConstVars::kCoinAdsPlayed), c.coinAdsAfter);
    if (c.popup) {
        // The popup pays a few frames after it appears, so the test waits for the amount before it
        // compares the balance.
        ASSERT_TRUE(game.g().RunUntil([&] { return game.popup()->coinsPaid > 0; }, 30));
        EXPECT_EQ(game.coins(), 100 + game.popup()->coinsPaid);
    } else {
        EXPECT_EQ(game.coins(), 100);
    }
}

// From 23:00 on 21 December, 9 hours change nothing, while 24.5 and 47 hours are one full day and
// raise the streak from 4 to 5. At 48 hours a day was missed: the streak falls to 0 without a
// popup, but the date moves so that counting can start again. An earlier time changes nothing.
// 04:00 UTC is the very moment stored, although its calendar date looks one day later.
INSTANTIATE_TEST_SUITE_P(Gaps, DayCounting,
                         testing::Values(DayCase{"NineHoursLater", "2026-12-22T08:00-05:00", 4, false, false, 2},
                                         DayCase{"TwentyFourAndAHalfHoursLater", "2026-12-22T23:30-05:00", 5, true, true, 0},
                                         DayCase{"FortySevenHoursLater", "2026-12-23T22:00-05:00", 5, true, true, 0},
                                         DayCase{"FortyEightHoursLater", "2026-12-23T23:00-05:00", 0, false, true, 0},
                                         DayCase{"AnEarlierTime", "2026-12-21T18:00-05:00", 4, false, false, 2},
                                         DayCase{"TheSameDayInUtc", "2026-12-22T04:00:00Z", 4, false, false, 2}),
                         [](const testing::TestParamInfo<DayCase>& p) { return std::string(p.param.name); });

// ---- What the popup pays ----------------------------------------------------------------------------

constexpr const char* kNextDay = "2026-12-23T00:00-05:00";
constexpr int kPyjamas = 20; // the daily costume of day 3

TEST(DailyPopup, ALockedDailyCostumeIsGivenWithConfettiAndNoCoins) {
    // kNextDay is 25 hours after the last counted visit, so the streak goes from 2 to 3, the day
    // that has a costume of its own.
    DailyGame game({kLastCounted, 2}, ClockAnswer(kNextDay));
    ASSERT_TRUE(game.RunUntilAnswered(1));
    DailyPopup* popup = game.popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(game.g().RunUntil([&] { return IsActive(popup->costumePopup); }, 30));
    EXPECT_FALSE(IsActive(popup->moneyPopup));
    EXPECT_TRUE(popup->costumeUnlocked);
    EXPECT_NE(game.g().Find("Confetti"), nullptr);
    EXPECT_EQ(game.coins(), 100);
    // The costume is owned as soon as the popup shows it, before the player chooses to wear it.
    EXPECT_NE(game.g().prefs().GetInt(ConstVars::kAchievementKey + std::to_string(kPyjamas)), 0);
    EXPECT_TRUE(UsageEvents::WasRecorded("dailyRewardDays 3"));
    EXPECT_TRUE(UsageEvents::WasRecorded("dailyRewardCostume Pyjamas"));

    // Use dresses the thrower and closes the popup with its confetti.
    popup->UseButtonPressed();
    game.g().Step(2);
    // Asks the game again instead of using the popup pointer, which belongs to the object that has
    // just closed.
    EXPECT_EQ(game.popup(), nullptr);
    EXPECT_EQ(game.g().Find("Confetti"), nullptr);
    EXPECT_EQ(game.g().prefs().GetString("costume1"), "Costumes/Idle/cos_pajamas_idle");
}

struct CoinDayCase {
    const char* name;
    int streakBefore;
    std::vector<int> owned = {};
};

void PrintTo(const CoinDayCase& c, std::ostream* out) { *out << c.name; }

class CoinDays : public testing::TestWithParam<CoinDayCase> {};

// A counted day pays coins for either of two reasons: the costume of that day is already owned, or
// the day has none. The amount may be any of the three, so the balance and both labels are checked
// against what the popup says it paid.
TEST_P(CoinDays, PayTwentyThirtyOrFiftyCoins) {
    DailyGame game({kLastCounted, GetParam().streakBefore, 100, 2, GetParam().owned}, ClockAnswer(kNextDay));
    ASSERT_TRUE(game.RunUntilAnswered(1));
    DailyPopup* popup = game.popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(game.g().RunUntil([&] { return IsActive(popup->moneyPopup); }, 30));
    EXPECT_FALSE(IsActive(popup->costumePopup));
    EXPECT_EQ(game.g().Find("Confetti"), nullptr);
    // Copied now because the popup is gone by the time the balance is checked for the last time.
    const int paid = popup->coinsPaid;
    EXPECT_TRUE(paid == 20 || paid == 30 || paid == 50) << paid;
    EXPECT_EQ(game.coins(), 100 + paid);
    EXPECT_EQ(popup->moneyText->text, "+" + std::to_string(paid));
    EXPECT_EQ(game.g().Find("CoinNumber")->GetComponent<engine::UIText>()->text, std::to_string(100 + paid));
    // Back closes it and pays nothing more.
    popup->backButtonPressed();
    game.g().Step(2);
    EXPECT_EQ(game.popup(), nullptr);
    EXPECT_EQ(game.coins(), 100 + paid);
}

INSTANTIATE_TEST_SUITE_P(Streaks, CoinDays,
                         testing::Values(CoinDayCase{"TheDailyCostumeIsOwned", 2, {kPyjamas}},
                                         CoinDayCase{"NoDailyCostumeForTheStreak", 4, {}}),
                         [](const testing::TestParamInfo<CoinDayCase>& p) { return std::string(p.param.name); });

// ---- A service that fails ---------------------------------------------------------------------------

struct FailureCase {
    const char* name;
    LocalHttpServer::Reply reply;
    /// Network failures are asked again; an answer that is not a date ends the check.
    bool retried;
    /// Spaces put before the body when the test runs: a large body built with the table would be
    /// built by every start of the test program, whichever test it runs.
    std::size_t filler = 0;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailingService : public testing::TestWithParam<FailureCase> {};

// All of these answers must leave the stored state exactly as it was. They differ in what follows:
// a failed request is repeated after a growing wait, while an answer that arrived whole but holds
// no date ends the check. The journal shows which happened and when.
TEST_P(FailingService, CountsAndStoresNothingAndNeverHoldsUpAFrame) {
    const FailureCase& c = GetParam();
    // The never-answering server is given up on after 0.3 s, so the test need not wait ten.
    LocalHttpServer::Reply reply = c.reply;
    // Leading spaces are allowed in JSON, so the size alone sets this body apart. It is expected
    // to count as a failed request and be retried, whereas a short answer without a date would end
    // the check.
    reply.body.insert(0, c.filler, ' ');
    DailyGame game({kLastCounted, 4}, reply, 0.3);
    // Four answers are the first request and three retries, after waits of 1, 2 and 4 seconds.
    const std::size_t answers = c.retried ? 4 : 1;
    ASSERT_TRUE(game.RunUntilAnswered(answers));
    if (!c.retried) game.g().Step(8 * 60); // long after any retry would have come

    // Compared as text, so even rewriting the same moment in another form would be noticed.
    EXPECT_EQ(game.storedDate(), kLastCounted);
    EXPECT_EQ(game.streak(), 4);
    EXPECT_EQ(game.coins(), 100);
    EXPECT_EQ(game.popup(), nullptr);
    EXPECT_EQ(game.g().prefs().GetInt(ConstVars::kCoinAdsPlayed), 2);

    const HttpJournal& journal = game.journal();
    // No answer may be delivered from inside the call that asks for it, since that would mean the
    // frame had waited for the network.
    EXPECT_EQ(journal.answeredWhileAsking, 0);
    // After the fourth failure the next retry is 8 seconds away, so the few extra frames in
    // RunUntilAnswered cannot have started a fifth request.
    ASSERT_EQ(journal.asked.size(), c.retried ? answers : 1u);
    for (std::size_t i = 0; i < journal.answered.size(); ++i) {
        // The game asked in one frame and went on; the answer came in a later one.
        EXPECT_GT(journal.answered[i].step, journal.asked[i].step) << "request " << i;
    }
    if (!c.retried) return;
    for (std::size_t i = 1; i < journal.asked.size(); ++i) {
        // The wait is measured from the arrival of the previous answer and not from its request,
        // so a slow failure does not shorten the pause that follows. Retry 1 follows answer 0
        // after one second.
        const double waited = journal.asked[i].seconds - journal.answered[i - 1].seconds;
        const double expected = DailyReward::RetryDelay(static_cast<int>(i));
        EXPECT_GE(waited, expected - 1e-3) << "retry " << i;
        // A retry can start only on a frame, so it may come slightly late. The small allowance on
        // the lower bound is for rounding.
        EXPECT_LE(waited, expected + 2.5 * GameFixture::kFrame) << "retry " << i;
    }
}

// The error answer carries a valid next-day date in its body, so it would count a day if the
// status were ignored. The last three arrive with status 200 and fail only on their content: no
// JSON, a text that is no date, and a number where a text is expected.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailingService,
    testing::Values(FailureCase{"ErrorStatus", {503, "{\"currentDateTime\":\"2026-12-23T00:00-05:00\"}"}, true},
                    FailureCase{"NeverAnswers", {200, "", true, true}, true},
                    FailureCase{"TenMegabyteBody", {200, "{}", false}, true, 10 * 1024 * 1024},
                    FailureCase{"NotJson", {200, "<html>time</html>"}, false},
                    FailureCase{"NotADate", {200, "{\"currentDateTime\":\"tomorrow\"}"}, false},
                    FailureCase{"DateIsNotText", {200, "{\"currentDateTime\":20261223}"}, false}),
    [](const testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.name); });

TEST(DailyReward, TheRetriesEndWhenTheMainScreenCloses) {
    // Status 500 leaves a retry due one second after the answer. The few frames stepped by
    // RunUntilAnswered end before that, so the screen changes while the retry is still pending.
    DailyGame game({kLastCounted, 4}, {500, "{}"});
    ASSERT_TRUE(game.RunUntilAnswered(1));
    game.g().runtime().LoadScreen(kMainScreen);
    // Far beyond the first wait and several doubled ones after it. The journal and the server both
    // count, so a request would be noticed on either side.
    game.g().Step(10 * 60);
    EXPECT_EQ(game.journal().asked.size(), 1u);
    EXPECT_EQ(game.server().requestCount(), 1);
}

// Each return to the foreground asks the service again, and only its answer decides. The game is
// sent to the background twice: first with the device clock moved on by three days, then with the
// service itself a day later.
TEST(DailyReward, ComingBackToTheForegroundChecksAgainAndTheDeviceClockNeverCountsADay) {
    // Midnight is one hour after the last counted visit, so this answer can never count a day,
    // however often it is given.
    DailyGame game({kLastCounted, 4}, ClockAnswer("2026-12-22T00:00-05:00"));
    ASSERT_TRUE(game.RunUntilAnswered(1));
    EXPECT_EQ(game.streak(), 4);

    // Three days later by the device, an hour by the service.
    game.g().clock().Advance(3 * 86400);
    game.g().runtime().SetApplicationPaused(true);
    // One frame passes while the game is paused, so that leaving and coming back are two separate
    // events.
    game.g().Step();
    game.g().runtime().SetApplicationPaused(false);
    ASSERT_TRUE(game.RunUntilAnswered(2));
    EXPECT_EQ(game.streak(), 4);
    EXPECT_EQ(game.popup(), nullptr);
    EXPECT_EQ(game.storedDate(), kLastCounted);

    // The service's own next day counts.
    game.server().SetHandler([](const std::string&) { return ClockAnswer("2026-12-22T23:00:01-05:00"); });
    game.g().runtime().SetApplicationPaused(true);
    game.g().Step();
    game.g().runtime().SetApplicationPaused(false);
    ASSERT_TRUE(game.RunUntilAnswered(3));
    EXPECT_EQ(game.streak(), 5);
    EXPECT_NE(game.popup(), nullptr);
}

} // namespace
