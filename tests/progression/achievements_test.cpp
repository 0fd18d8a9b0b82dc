// Costumes earned by the score and the running total of a game, their queue, and the popups that
// announce them one after another at the game over.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/game_over_menu.h"
#include "platform/storage/preference_store.h"
#include "progression/achievement_singleton_manager.h"
#include "progression/reward_popup.h"
#include "tests/flow/main_screen_game.h"
#include "tests/progression/reward_queue.h"
#include "thrower/dino_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using flowtest::MainScreenGame;
using progressiontest::DismissRewardPopups;
using progressiontest::OpenRewardPopup;
using progressiontest::QueuedAchievements;
using Strings = std::vector<std::string>;

// Builds options whose hook writes the saved state before the boot: the mode last played, the
// running total and, if asked, the open second mode. The unlock key is left unwritten when proOpen
// is false, as on a device where it was never won.
MainScreenGame::Options Starting(int levelPlayed, int total, bool proOpen) {
    MainScreenGame::Options options;
    options.beforeBoot = [=](platform::PreferenceStore& prefs) {
        prefs.SetInt(ConstVars::kLevelPlayed, levelPlayed);
        prefs.SetInt(ConstVars::kmaxScoreKey, total);
        if (proOpen) prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
    };
    return options;
}

// One game from a given saved state: what is stored before it, the score it ends with, and the
// costumes and popups expected from it. The popups can outnumber the queued costumes, because a
// level popup is not in the queue.
struct GameCase {
    const char* name;
    int levelPlayed;
    int totalBefore;
    bool proOpen;
    int score;
    std::vector<int> queued;
    /// Every popup of the game over, in the order they appear.
    Strings popups;
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

// A level popup comes ahead of the costumes. In TotalCrosses2000 the score of 210 brings costumes
// 2 and 5, and the total of 1800 + 210 = 2010 then adds costume 8. ThreeQueued has the second mode
// open already, so no level popup appears there.
const GameCase kGameCases[] = {
    {"Basic420", 1, 0, false, 420, {2, 5, 6, 7, 17}, {"level 2", "costume 2", "costume 5", "costume 6", "costume 7", "costume 17"}},
    {"ProExactly150", 2, 0, true, 150, {38}, {"level 3", "costume 38"}},
    {"Apprentice50", 4, 0, false, 50, {}, {"level 1"}},
    // The total checks come after the score checks of the same game.
    {"TotalCrosses2000", 1, 1800, true, 210, {2, 5, 8}, {"costume 2", "costume 5", "costume 8"}},
    {"ThreeQueued", 1, 0, true, 300, {2, 5, 7}, {"costume 2", "costume 5", "costume 7"}},
};

class GameOverRewards : public ::testing::TestWithParam<GameCase> {};

// Compares the queue right after the game ends and then the popups as they are closed, so an error
// in earning can be told from one in announcing.
TEST_P(GameOverRewards, QueueInTableOrderAndShowOneAfterAnother) {
    const GameCase& c = GetParam();
    MainScreenGame g(Starting(c.levelPlayed, c.totalBefore, c.proOpen));
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(c.score));
    EXPECT_EQ(QueuedAchievements(), c.queued);
    // The flags are stored as soon as the costumes are queued, before a popup has been shown, so
    // closing the game at this point loses none of them.
    for (int number : c.queued) EXPECT_EQ(g.prefs().GetInt("achievementKey" + std::to_string(number)), 1) << number;

    EXPECT_EQ(DismissRewardPopups(g.game()), c.popups);
    EXPECT_TRUE(QueuedAchievements().empty());
    // Two seconds of frames, time enough for a stray extra popup to show itself.
    g.game().Step(120);
    EXPECT_EQ(OpenRewardPopup(g.rt()), nullptr) << "closing the last popup shows nothing more";
    EXPECT_TRUE(g.IsGameOverScreenShown()) << "the back key closed the popups, not the game-over screen";
}

INSTANTIATE_TEST_SUITE_P(Games, GameOverRewards, ::testing::ValuesIn(kGameCases),
                         [](const ::testing::TestParamInfo<GameCase>& param) { return std::string(param.param.name); });

struct RepeatCase {
    const char* name;
    int levelPlayed;
    int score;
    Strings secondPopups;
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }

// A costume is won once; the apprentice's suggestion to move on comes after every good game.
const RepeatCase kRepeatCases[] = {
    {"Basic420", 1, 420, {}},
    {"Apprentice50", 4, 50, {"level 1"}},
};

class SecondGame : public ::testing::TestWithParam<RepeatCase> {};

// Plays two games with the same score in one session. What the first one stored must keep the
// second from queuing a costume again.
TEST_P(SecondGame, WinsNoCostumeTwice) {
    const RepeatCase& c = GetParam();
    MainScreenGame g(Starting(c.levelPlayed, 0, false));
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(c.score));
    // The first game has to announce something, or an empty second round would prove nothing.
    ASSERT_FALSE(DismissRewardPopups(g.game()).empty());
    // The retry button belongs to the game-over panel, so the panel has to be in place before the
    // tap.
    ASSERT_TRUE(g.WaitForGameOverPanel());
    ASSERT_TRUE(g.TapElement("RetryButton"));
    ASSERT_TRUE(g.WaitForLandedPiece());
    ASSERT_TRUE(g.EndGameWithScore(c.score));
    EXPECT_TRUE(QueuedAchievements().empty());
    EXPECT_EQ(DismissRewardPopups(g.game()), c.secondPopups);
}

INSTANTIATE_TEST_SUITE_P(Games, SecondGame, ::testing::ValuesIn(kRepeatCases),
                         [](const ::testing::TestParamInfo<RepeatCase>& param) { return std::string(param.param.name); });

// Uses the state of the ProExactly150 case, where the level popup comes first and costume 38 waits
// behind it.
TEST(RewardPopup, TheMasterPopupShowsMastersPictureAndLabelColour) {
    MainScreenGame g(Starting(2, 0, true));
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(150));
    ASSERT_TRUE(g.RunUntil([&] { return OpenRewardPopup(g.rt()) != nullptr; }, 600));
    RewardPopup& popup = *OpenRewardPopup(g.rt());
    // Half a second for the popup to fill in and finish its entrance before it is read and tapped.
    g.game().Step(30);
    EXPECT_TRUE(popup.isLevelUnlocked);
    EXPECT_TRUE(popup.levelPopup->activeSelf());
    EXPECT_FALSE(popup.costumePopup->activeSelf());
    EXPECT_EQ(popup.levelButton->GetComponent<engine::UIImage>()->sprite().path, "GameOver/level_button_master");
    EXPECT_EQ(popup.levelButtonText->text, "Master");
    const engine::Color colour = popup.levelButtonText->color;
    // Colours are stored from 0 to 1, so they are scaled back to 0 to 255. The margin of 0.5
    // absorbs float rounding but still catches a neighbouring value: 215 is stored as about 0.843.
    EXPECT_NEAR(colour.r * 255.0f, 255.0f, 0.5f);
    EXPECT_NEAR(colour.g * 255.0f, 215.0f, 0.5f);
    EXPECT_NEAR(colour.b * 255.0f, 215.0f, 0.5f);
    EXPECT_EQ(popup.title->text, "New mode unlocked!");
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevel3Unlocked), 1);

    // Its button makes master the next game's mode and goes straight on to the costume.
    ASSERT_TRUE(g.TapElement("RewardLevelButton"));
    g.game().Step(3);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevelPlayed), 3);
    EXPECT_EQ(g.manager().level, 3);
    // The game-over screen behind the popup has to change its mode button too, not just the stored
    // setting and the manager's level.
    EXPECT_EQ(g.gameOver().levelButton->GetComponent<engine::UIImage>()->sprite().path, "GameOver/level_button_master");
    RewardPopup* next = OpenRewardPopup(g.rt());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(progressiontest::Announced(*next), "costume 38");
}

// With the second mode open and a score of 160, costume 2 is the single reward, so no other popup
// follows the tap on its button.
TEST(RewardPopup, TheUseButtonDressesTheThrowerAtOnceAndKeepsTheCostume) {
    MainScreenGame g(Starting(1, 0, true));
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(160));
    ASSERT_TRUE(g.RunUntil([&] { return OpenRewardPopup(g.rt()) != nullptr; }, 600));
    RewardPopup& popup = *OpenRewardPopup(g.rt());
    g.game().Step(30);
    ASSERT_EQ(popup.costume.id, 2);
    EXPECT_EQ(popup.costumeTitle->text, "Recycler");
    EXPECT_FALSE(popup.dinoCostume->sprite().path.empty());
    // Copied out as a string, because the popup is gone by the time the later checks need it.
    const std::string idle = popup.costume.frame1;

    ASSERT_TRUE(g.TapElement("UseButton"));
    auto* dino = g.rt().Find("Dino")->GetComponent<DinoController>();
    EXPECT_EQ(dino->costumeFrame1.path, idle) << "dressed while the popup is still on its way out";
    // The stored path is what a newly built thrower can dress from, so the costume outlasts this
    // one.
    EXPECT_EQ(g.prefs().GetString(DinoController::costume1Key), idle);
    g.game().Step(40);
    EXPECT_EQ(OpenRewardPopup(g.rt()), nullptr);

    // Back on the menu, a rebuilt thrower still wears it.
    ASSERT_TRUE(g.TapElement("BackButton"));
    g.game().Step(10);
    // Looked up afresh: going back to the menu rebuilds the thrower, and the earlier pointer must
    // not be used after that.
    dino = g.rt().Find("Dino")->GetComponent<DinoController>();
    EXPECT_EQ(dino->costumeFrame1.path, idle);
}

} // namespace
