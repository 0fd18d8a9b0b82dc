// The bot that soak runs, kill runs and benchmarks lean on: it must keep playing game after game,
// whatever a game over puts on the screen, and play each mode to the fast end of the speed ramp.
#include "app/bot/bot_player.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "flow/screen_setup.h"
#include "progression/modal_popup.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace app {
// Beside the mode's own namespace, where gtest looks for it when it prints a case.
static void PrintTo(BotPlayer::Mode mode, std::ostream* out) {
    static const char* const kNames[] = {"", "basic", "pro", "master", "apprentice"};
    *out << kNames[static_cast<int>(mode)];
}
} // namespace app

namespace {

using app::BotPlayer;
using flowtest::MainScreenGame;

constexpr int kFramesPerMinute = 60 * 60;

MainScreenGame::Options BotGame(BotPlayer::Mode mode) {
    MainScreenGame::Options options;
    options.beforeBoot = [mode](platform::PreferenceStore& store) { BotPlayer::PrepareStore(store, mode); };
    return options;
}

/// The bot at the controls, frame by frame, until `done` or the frames run out.
bool PlayUntil(MainScreenGame& g, BotPlayer& bot, const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        bot.BeforeFrame();
        g.game().Step();
    }
    return done();
}

const GameManagerSingleton& Manager() { return *GameManagerSingleton::instance; }

TEST(BotPlayer, StartsTheNextGamePastTheRewardPopupsOfAGameOver) {
    MainScreenGame g(BotGame(BotPlayer::Mode::Basic));
    BotPlayer bot(g.rt());
    // Enough points for the first game to unlock a costume, whose popup covers the retry button.
    ASSERT_TRUE(PlayUntil(g, bot, [] { return GameManagerSingleton::instance && Manager().score >= 250; },
                          5 * kFramesPerMinute));
    g.screen().TriggerGameOver(false);
    bool popupShown = false;
    const bool nextGame = PlayUntil(g, bot, [&] {
        popupShown = popupShown || !g.rt().FindAllWithTag(ModalPopup::kPopupTag).empty();
        return bot.gamesStarted() == 2 && !Manager().gameOver;
    }, kFramesPerMinute);
    EXPECT_TRUE(popupShown) << "the game over showed no popup, so this does not test getting past one";
    EXPECT_TRUE(nextGame);
}

TEST(BotPlayer, LosesOnPurposeAtTheGivenScoreAndPlaysTheNextGame) {
    MainScreenGame g(BotGame(BotPlayer::Mode::Basic));
    BotPlayer bot(g.rt());
    bot.LoseAtScore(60);
    std::vector<int> finalScores;
    bool wasOver = false;
    ASSERT_TRUE(PlayUntil(g, bot, [&] {
        const bool over = GameManagerSingleton::instance && Manager().gameOver;
        if (over && !wasOver) finalScores.push_back(Manager().score);
        wasOver = over;
        return finalScores.size() == 3;
    }, 10 * kFramesPerMinute));
    // A piece or a combo may come in on top of the mark before the wrong piece lands.
    for (const int score : finalScores) {
        EXPECT_GE(score, 60);
        EXPECT_LT(score, 90);
    }
}

class BotPlayerModes : public ::testing::TestWithParam<BotPlayer::Mode> {};

TEST_P(BotPlayerModes, PlaysFiveMinutesWithoutLosingAndMakesCombos) {
    MainScreenGame g(BotGame(GetParam()));
    BotPlayer bot(g.rt());
    const bool lost = PlayUntil(g, bot, [] { return GameManagerSingleton::instance && Manager().gameOver; },
                                5 * kFramesPerMinute);
    const GameManagerSingleton& gm = Manager();
    EXPECT_FALSE(lost) << "lost with " << gm.score << " points";
    EXPECT_EQ(bot.gamesStarted(), 1);
    EXPECT_GT(gm.totalTwoCombo + gm.totalThreeCombo + gm.totalFourCombo + gm.totalFiveCombo, 0);
    // Apprentice barely speeds up; the other modes reach the end of their ramp within five minutes.
    if (GetParam() != BotPlayer::Mode::Apprentice) {
        EXPECT_LE(gm.gameSpeed, GameManagerSingleton::kFastestFall);
    }
}

std::string ModeName(const ::testing::TestParamInfo<BotPlayer::Mode>& info) {
    static const char* const kNames[] = {"", "Basic", "Pro", "Master", "Apprentice"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Modes, BotPlayerModes,
                         ::testing::Values(BotPlayer::Mode::Basic, BotPlayer::Mode::Pro, BotPlayer::Mode::Master,
                                           BotPlayer::Mode::Apprentice),
                         ModeName);

} // namespace
