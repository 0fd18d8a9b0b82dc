// A new player's first game, played through the whole game as a player would: the difficulty
// choice, the three lessons with their hand and messages, and the normal game that follows.
#include "bins/trash_can.h"
#include "core/const_vars.h"
#include "core/difficulty_modes.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/screen_setup.h"
#include "frontend/first_difficulty_selection.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "platform/storage/preference_store.h"
#include "services/localization_manager.h"
#include "services/usage_events.h"
#include "tests/flow/main_screen_game.h"
#include "thrower/dino_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using flowtest::MainScreenGame;

// Frame budget for the waits below. At the 60 steps a second that the 4 s closing message implies,
// 900 frames are 15 s. A condition that does not come true in that time fails its check instead of
// hanging the run.
constexpr int kWait = 900;

/// What a player does during the tutorial, in screen pixels.
class FirstGame {
public:
    // Keeps a reference, so the game must outlive this object. The lessons are void methods
    // because a failed ASSERT leaves just the method it stands in; the tests wrap their calls in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    explicit FirstGame(MainScreenGame& game) : g(game) {}

    // A little above the middle of the screen, well away from the bin row at 6 % of the height, so
    // that a swipe here is meant for a piece and not for the bins.
    engine::Vector2 Field() const { return {W() * 0.5f, H() * 0.55f}; }
    engine::Vector2 BinRow() const { return {W() * 0.5f, H() * 0.06f}; }
    // The sign of dx gives the direction: -300 ends 300 pixels to the left of the start, +300 to
    // the right.
    void SwipePiece(float dx) { g.game().Swipe(Field(), Field() + engine::Vector2{dx, 0.0f}, 6); }
    // Half of dx lies on each side of the middle: 400 runs from 200 pixels left of the centre to
    // 200 right of it, and a negative dx runs the same stretch backwards.
    void SwipeBins(float dx) { g.game().Swipe(BinRow() - engine::Vector2{dx * 0.5f, 0.0f}, BinRow() + engine::Vector2{dx * 0.5f, 0.0f}, 6); }
    void TapField() { g.game().Tap(Field()); }

    // A missing text object gives "(hidden)" rather than a null access, so a comparison with an
    // expected message fails with something readable.
    std::string Message() {
        engine::GameObject* text = g.rt().Find("TutoText");
        return text ? text->GetComponent<engine::UIText>()->text : std::string("(hidden)");
    }
    // Expected messages are looked up by key in the running game's own table, so the checks do not
    // depend on the wording. Needs a game that has set up LocalizationManager::instance.
    static std::string Text(const char* key) { return LocalizationManager::instance->GetLocalizedValue(key); }
    // Inactive objects are searched too, because before the tutorial ends the button may exist
    // without being shown. A button that is not found counts as not shown.
    bool PauseShown() {
        engine::GameObject* pause = g.rt().FindIncludingInactive("Pause");
        return pause && pause->activeInHierarchy();
    }
    bool ChoiceOpen() { return g.rt().Find("FirstDifficultySelection") != nullptr; }
    GameManagerSingleton& gm() { return g.manager(); }
    // The list keeps the ownership; the pointer is borrowed. Past the end the result is null, so
    // waits can ask for a piece that is not thrown yet. An index does not stay with one piece:
    // Piece(0) is green in lesson 0 and red in lesson 1.
    GarbageItem* Piece(std::size_t index) {
        auto& list = gm().garbageItemsHolder;
        return index < list.size() ? list[index].get() : nullptr;
    }
    // Exact comparison on purpose: a lesson holds its pieces with a speed of precisely 0, and a
    // merely slow game must not pass as halted.
    bool AllStill() { return gm().gameSpeed == 0.0f; }
    bool AnySentDown() {
        for (auto& piece : gm().garbageItemsHolder) {
            if (piece && piece->isAccelerated) return true;
        }
        return false;
    }
    // The default of 30 frames is half a second. It is used mostly after moves that should do
    // nothing, so that a wrong effect has time to show before the check.
    void Settle(int frames = 30) { g.game().Step(frames); }

    /// Play to the difficulty choice and pick one.
    void ChooseLevel(bool apprentice) {
        ASSERT_TRUE(g.TapElement("PlayButton"));
        ASSERT_TRUE(g.RunUntil([this] { return ChoiceOpen(); }, kWait)) << "the play button opens the difficulty choice";
        EXPECT_TRUE(gm().garbageItemsHolder.empty()) << "no piece is thrown before the choice";
        EXPECT_FALSE(PauseShown()) << "the pause button waits for the end of the tutorial";
        // The choice opens on Basic, so one press of the right arrow brings up Apprentice and
        // Basic needs none. The level button then confirms what is shown.
        if (apprentice) {
            ASSERT_TRUE(g.TapElement("DifficultyArrowRight"));
        }
        ASSERT_TRUE(g.TapElement("DifficultyLevelButton"));
    }

    /// Lesson 0, from the choice to the green piece in its bin.
    void FirstPiece() {
        // All three conditions matter: the piece must exist, have ended its flight and be held by
        // the lesson. Swiping earlier would test a piece still in the air.
        ASSERT_TRUE(g.RunUntil([this] { return Piece(0) && Piece(0)->isArcFinished && AllStill(); }, kWait));
        GarbageItem* green = Piece(0);
        ASSERT_EQ(green->gameObject().tag, GarbageTags::kGreen);
        EXPECT_EQ(Message(), Text("tuto_swipe_left1"));
        SwipePiece(300.0f);
        Settle();
        EXPECT_EQ(green->column, 0.0f) << "a right swipe is not this lesson's move";
        EXPECT_EQ(Message(), Text("tuto_swipe_left1"));
        // The column and the next message are checked straight after the swipe, with no settling:
        // both change with the gesture itself. The piece coming to rest takes longer, which is
        // what the wait for stopGarbge covers before the tap.
        SwipePiece(-300.0f);
        EXPECT_EQ(green->column, ConstVars::klvl2Position1);
        EXPECT_EQ(Message(), Text("tuto_tap"));
        ASSERT_TRUE(g.RunUntil([green] { return green->stopGarbge; }, kWait));
        TapField();
        // From the tap on, the green pointer is left alone: once the piece is caught, the list may
        // no longer hold it.
        ASSERT_TRUE(g.RunUntil([this] { return gm().tutoState == 1; }, kWait)) << "the green piece reaches its bin";
        EXPECT_EQ(Message(), Text("tuto_swipe_right1"));
    }

    /// Lesson 1, the two red pieces as one combo.
    void Combo() {
        // Waits for the second piece as well as the flag, since both pointers are taken by index
        // right after and must belong to the standing pair.
        ASSERT_TRUE(g.RunUntil([this] { return gm().tutoStateTwoCombo && Piece(1) && Piece(1)->isArcFinished && AllStill(); }, kWait));
        GarbageItem* first = Piece(0);
        GarbageItem* second = Piece(1);
        ASSERT_EQ(first->gameObject().tag, GarbageTags::kRed);
        ASSERT_EQ(second->gameObject().tag, GarbageTags::kRed);
        SwipePiece(-300.0f);
        Settle();
        // The counter is the measure of progress in this lesson: it stays 0 after the wrong swipe,
        // then goes to 1 and 2 with the two right swipes.
        EXPECT_EQ(gm().tutoStateComboCounter, 0) << "a left swipe is not this lesson's move";
        SwipePiece(300.0f);
        Settle();
        EXPECT_EQ(gm().tutoStateComboCounter, 1);
        EXPECT_EQ(Message(), Text("tuto_swipe_combo"));
        // A tap with the counter at 1 must be ignored. Half a second later no piece may be
        // accelerated, or the first red piece would fall alone and break the combo.
        TapField();
        Settle();
        EXPECT_FALSE(AnySentDown()) << "one red piece is not a combo yet";
        SwipePiece(300.0f);
        EXPECT_EQ(gm().tutoStateComboCounter, 2);
        EXPECT_EQ(Message(), Text("tuto_tap"));
        // Both pieces must be at rest before the tap, and both in the same column, so that one tap
        // sends the pair into one bin.
        ASSERT_TRUE(g.RunUntil([&] { return first->stopGarbge && second->stopGarbge; }, kWait));
        EXPECT_EQ(first->column, ConstVars::klvl2Position2);
        EXPECT_EQ(second->column, ConstVars::klvl2Position2);
        TapField();
        ASSERT_TRUE(g.RunUntil([this] { return gm().tutoState == 2; }, kWait)) << "the combo reaches the red bin";
        EXPECT_EQ(Message(), Text("tuto_swipe_right2"));
    }

    /// Lesson 2: the bin row, then the yellow piece.
    void BinSwitch(int& framesFromCatchToThrow) {
        // Takes the last piece of the list, the newest thrown. The empty check comes first because
        // back() on an empty container is undefined, and the tag check keeps a red piece left from
        // the combo from being taken for the yellow one.
        ASSERT_TRUE(g.RunUntil([this] {
            GarbageItem* last = gm().garbageItemsHolder.empty() ? nullptr : gm().garbageItemsHolder.back().get();
            return last && last->gameObject().tag == GarbageTags::kYellow && last->isArcFinished && AllStill();
        }, kWait));
        GarbageItem* yellow = gm().garbageItemsHolder.back().get();
        TrashCan* yellowBin = g.screen().trashCan3Holder.get();
        ASSERT_NE(yellowBin, nullptr);
        // Measured before any swipe on the bins; the later checks compare with this value to tell
        // whether the row has moved.
        const float hiddenAt = yellowBin->transform().position().x;

        SwipeBins(-400.0f);
        Settle(40);
        EXPECT_FALSE(gm().tutoButtonPressed);
        EXPECT_FLOAT_EQ(yellowBin->transform().position().x, hiddenAt) << "a left swipe on the bins does nothing";
        // The column stays 0 because tutoButtonPressed is still false: the lesson accepts the
        // piece's swipe after the bins have been turned. The same swipe succeeds further down.
        SwipePiece(-300.0f);
        Settle();
        EXPECT_EQ(yellow->column, 0.0f) << "the piece waits for the bins";

        SwipeBins(400.0f);
        // The flag and the message change with the swipe, while the bins slide for some frames
        // more; hence 60 frames before the new position is read.
        EXPECT_TRUE(gm().tutoButtonPressed);
        EXPECT_EQ(Message(), Text("tuto_swipe_left2"));
        Settle(60);
        const float frontAt = yellowBin->transform().position().x;
        EXPECT_LT(frontAt, 0.0f) << "the yellow bin comes to the front left";
        EXPECT_NE(frontAt, hiddenAt);
        // Repeats the accepted swipe. Another turn would carry the yellow bin away from the front
        // and leave the piece without its bin.
        SwipeBins(400.0f);
        Settle(60);
        EXPECT_FLOAT_EQ(yellowBin->transform().position().x, frontAt) << "the bins turn once";

        SwipePiece(-300.0f);
        EXPECT_EQ(yellow->column, ConstVars::klvl2Position1);
        ASSERT_TRUE(g.RunUntil([yellow] { return yellow->stopGarbge; }, kWait));
        EXPECT_FALSE(PauseShown());
        TapField();
        ASSERT_TRUE(g.RunUntil([this] { return !gm().isTuto; }, kWait)) << "the yellow piece reaches its bin";

        // Read before the game steps again, so the value must have been written by the time isTuto
        // went false. A player who quits during the closing message is then not sent through the
        // lessons a second time.
        EXPECT_EQ(g.prefs().GetInt(ConstVars::tutoKey), 1) << "stored the moment the lesson ends";
        EXPECT_TRUE(gm().isGameAfterTuto);
        EXPECT_EQ(Message(), Text("tuto_ready"));
        EXPECT_TRUE(PauseShown());
        EXPECT_EQ(g.rt().Find("HandTuto"), nullptr) << "the hand goes";
        DinoController* thrower = g.screen().dino.get();
        // Counts the frames from the catch until the thrower may throw. The cap ends the loop if
        // that does not happen; the count is then 900 and fails the caller's upper limit of 245.
        framesFromCatchToThrow = 0;
        while (!thrower->canThrowGarbage && framesFromCatchToThrow < kWait) {
            g.game().Step();
            ++framesFromCatchToThrow;
        }
        EXPECT_EQ(g.rt().Find("TutoText"), nullptr) << "the message goes when throwing starts";
    }

private:
    float W() const { return static_cast<float>(g.game().width()); }
    float H() const { return static_cast<float>(g.game().height()); }
    MainScreenGame& g;
};

// One answer to the difficulty choice and what must follow from it: the level number, both speeds
// and the usage event.
struct LevelCase {
    const char* name;
    bool apprentice;
    int level;
    float gameSpeed;
    float arcSpeed;
    const char* usageEvent;
};

// GoogleTest finds this by the type's namespace and uses it to name the case in failure output;
// without it the struct is printed as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class WholeTutorial : public ::testing::TestWithParam<LevelCase> {};

TEST_P(WholeTutorial, FromAFreshStoreTeachesTheThreeLessonsAndGoesOnAsANormalGame) {
    const LevelCase& c = GetParam();
    // Declared outside the inner block so that the folder outlives the first game and the second
    // one starts on the same stored data.
    testsupport::TemporaryFolder data;
    {
        MainScreenGame g({.firstRun = true, .dataDir = data.path()});
        FirstGame player(g);
        ASSERT_TRUE(player.gm().isTuto);
        ASSERT_NO_FATAL_FAILURE(player.ChooseLevel(c.apprentice));
        EXPECT_EQ(player.gm().level, c.level);
        EXPECT_NEAR(player.gm().gameSpeed, c.gameSpeed, 1e-3);
        EXPECT_NEAR(player.gm().arcSpeed, c.arcSpeed, 1e-3);
        EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevelPlayed), c.level);
        EXPECT_TRUE(UsageEvents::WasRecorded(c.usageEvent));
        EXPECT_EQ(g.screen().dino->level, c.level);
        // Two frames let the choice screen go after the button has been pressed, before the check
        // that it is closed.
        g.game().Step(2);
        EXPECT_FALSE(player.ChoiceOpen());
        ASSERT_NE(g.rt().Find("HandTuto"), nullptr) << "the hand shows the first move";

        ASSERT_NO_FATAL_FAILURE(player.FirstPiece());
        ASSERT_NO_FATAL_FAILURE(player.Combo());
        int framesToThrow = 0;
        ASSERT_NO_FATAL_FAILURE(player.BinSwitch(framesToThrow));
        // 4 s at 60 frames a second are 240 frames; the window of 238 to 245 leaves room for the
        // frames in which the catch and the end of the wait are noticed.
        EXPECT_GE(framesToThrow, 238) << "the closing message stays 4 s";
        EXPECT_LE(framesToThrow, 245);
        EXPECT_EQ(player.gm().level, c.level);
        // Two pieces at once show that throwing goes on by itself, with no lesson holding the game
        // after the first.
        ASSERT_TRUE(g.RunUntil([&] { return player.gm().garbageItemsHolder.size() >= 2; }, kWait))
            << "a normal game goes on: the thrower throws";
        g.game().session().SetApplicationPaused(true);
    }
    // The next start of the program skips the tutorial.
    MainScreenGame again({.dataDir = data.path()});
    FirstGame player(again);
    EXPECT_FALSE(player.gm().isTuto);
    ASSERT_TRUE(again.PressPlayAndWaitForPiece()) << "Play throws at once";
    EXPECT_FALSE(player.ChoiceOpen());
}

// The last argument turns the case name into the test's suffix. GoogleTest wants these unique and
// made of letters, digits or underscores, which holds for "Basic" and "Apprentice".
INSTANTIATE_TEST_SUITE_P(BothChoices, WholeTutorial,
                         ::testing::Values(LevelCase{"Basic", false, DifficultyModes::kBasic, ConstVars::kLevel1Speed,
                                                     ConstVars::kArcSpeed1, "tutoBasicSelected"},
                                           LevelCase{"Apprentice", true, DifficultyModes::kApprentice,
                                                     ConstVars::kLevel4Speed, ConstVars::kArcSpeed4, "tutoEasySelected"}),
                         [](const ::testing::TestParamInfo<LevelCase>& param) { return std::string(param.param.name); });

TEST(TutorialGame, TheArrowSwitchesTheLevelButtonsPicture) {
    MainScreenGame g({.firstRun = true});
    ASSERT_TRUE(g.TapElement("PlayButton"));
    ASSERT_TRUE(g.RunUntil([&] { return g.rt().Find("FirstDifficultySelection"); }, kWait));
    auto* choice = g.rt().Find("FirstDifficultySelection")->GetComponent<FirstDifficultySelection>();
    // Finds the button afresh on each call, so it reads the picture shown at that moment and not
    // one remembered from before the arrow.
    auto picture = [&] { return g.rt().Find("DifficultyLevelButton")->GetComponent<engine::UIImage>()->spritePath(); };
    EXPECT_EQ(picture(), choice->basicButton);
    ASSERT_TRUE(g.TapElement("DifficultyArrowRight"));
    EXPECT_EQ(picture(), choice->kidsButton);
    ASSERT_TRUE(g.TapElement("DifficultyArrowLeft"));
    EXPECT_EQ(picture(), choice->basicButton);
    EXPECT_EQ(g.manager().level, DifficultyModes::kBasic) << "the arrow only shows; the button chooses";
}

TEST(TutorialGame, ALostTutorialGameStartsOverFromTheChoice) {
    MainScreenGame g({.firstRun = true});
    FirstGame player(g);
    ASSERT_NO_FATAL_FAILURE(player.ChooseLevel(false));
    ASSERT_NO_FATAL_FAILURE(player.FirstPiece());
    // A piece on the floor ends the game whatever the lesson.
    g.screen().TriggerGameOver(false);
    ASSERT_TRUE(g.WaitForGameOverPanel());
    // Still 0 because the key is stored at the end of the last lesson; a game lost on the way must
    // leave the tutorial due.
    EXPECT_EQ(g.prefs().GetInt(ConstVars::tutoKey), 0);
    EXPECT_EQ(g.rt().Find("HandTuto"), nullptr) << "the lesson's marks go with the game";
    EXPECT_EQ(g.rt().Find("TutoText"), nullptr);
    ASSERT_TRUE(g.TapElement("RetryButton"));
    ASSERT_TRUE(g.RunUntil([&] { return player.ChoiceOpen(); }, kWait)) << "the retry opens the choice again";
    EXPECT_TRUE(player.gm().isTuto);
    // The first lesson had moved tutoState to 1. It must be back at 0 with an empty list, or the
    // retry would go on in the middle of the lessons.
    EXPECT_EQ(player.gm().tutoState, 0);
    EXPECT_TRUE(player.gm().garbageItemsHolder.empty());
    ASSERT_TRUE(g.TapElement("DifficultyLevelButton"));
    ASSERT_NO_FATAL_FAILURE(player.FirstPiece());
    EXPECT_NE(g.rt().Find("HandTuto"), nullptr);
}

TEST(TutorialGame, PiecesWaitForEverInTheMiddleOfALesson) {
    MainScreenGame g({.firstRun = true});
    FirstGame player(g);
    ASSERT_NO_FATAL_FAILURE(player.ChooseLevel(false));
    ASSERT_NO_FATAL_FAILURE(player.FirstPiece());
    ASSERT_TRUE(g.RunUntil([&] { return player.gm().tutoStateTwoCombo && player.Piece(1) && player.AllStill(); }, kWait));
    std::vector<float> heights;
    for (auto& piece : player.gm().garbageItemsHolder) heights.push_back(piece->transform().position().y);
    // 36000 frames, ten minutes at 60 a second: even a very slow drift of the pieces would show in
    // the heights.
    g.game().Step(10 * 60 * 60);
    // Fatal, because the loop below uses one index for both lists and would run past the end if a
    // piece had gone.
    ASSERT_EQ(player.gm().garbageItemsHolder.size(), heights.size());
    for (std::size_t i = 0; i < heights.size(); ++i) {
        EXPECT_FLOAT_EQ(player.gm().garbageItemsHolder[i]->transform().position().y, heights[i]);
    }
    EXPECT_FALSE(player.gm().gameOver);
    EXPECT_EQ(player.gm().tutoState, 1);
}

} // namespace
