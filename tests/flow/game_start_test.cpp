// Starting games from the main menu: the world, the bins of each mode, locked modes, and a whole
// game from the play button to the stored scores.
#include "bins/trash_can.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "flow/screen_setup.h"
#include "platform/storage/preference_store.h"
#include "services/cloud_prefabs.h"
#include "services/games_service.h"
#include "services/usage_events.h"
#include "tests/flow/main_screen_game.h"
#include "thrower/dino_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using flowtest::MainScreenGame;

// Finds the canvas even while its object is inactive. An absent object reads as off, so
// EXPECT_FALSE also holds when nothing has that name. An object that is found must carry a Canvas,
// because the component is used without a null check.
bool CanvasOn(engine::Runtime& rt, const char* name) {
    engine::GameObject* object = rt.FindIncludingInactive(name);
    return object && object->GetComponent<engine::Canvas>()->enabled;
}

TEST(MainScreenStart, FirstRunShowsWorldOneWithItsFacesAndTheMenuOnly) {
    MainScreenGame g;
    EXPECT_EQ(g.prefs().GetString(ConstVars::kSelectedWorldKey), "Worlds/world1");
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevelPlayed), 1);
    engine::GameObject* sky = g.rt().FindWithTag("SkyBackground");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->GetComponent<engine::SpriteRenderer>()->sprite.path, "Skies/sky1");
    EXPECT_NE(g.rt().Find("RushmoreFaces"), nullptr) << "the first world shows its monument";
    EXPECT_EQ(g.rt().Find("CloudEmitter"), nullptr) << "and no clouds";
    EXPECT_TRUE(CanvasOn(g.rt(), "MainMenu"));
    EXPECT_FALSE(CanvasOn(g.rt(), "HUD"));
    EXPECT_FALSE(CanvasOn(g.rt(), "GameOver"));
    EXPECT_FALSE(g.screen().isGamePlay);
}

TEST(MainScreenStart, AnotherWorldShowsCloudsAndHidesTheMonument) {
    // The world has to be in the preferences before the game boots, so that the very first menu
    // already shows it.
    MainScreenGame g({.beforeBoot = [](platform::PreferenceStore& prefs) {
        prefs.SetInt("worldkey1", 1);
        prefs.SetString(ConstVars::kSelectedWorldKey, "Worlds/world2");
    }});
    EXPECT_EQ(g.rt().Find("RushmoreFaces"), nullptr);
    EXPECT_NE(g.rt().Find("CloudEmitter"), nullptr);
    EXPECT_FALSE(g.screen().isRushmoreActive);
}

TEST(MainScreenStart, BackInTheFirstWorldTheMonumentReturnsAndNoMoreCloudsCome) {
    MainScreenGame g({.beforeBoot = [](platform::PreferenceStore& prefs) {
        prefs.SetInt("worldkey1", 1);
        prefs.SetString(ConstVars::kSelectedWorldKey, "Worlds/world2");
    }});
    // Relies on ids growing as objects are made: a cloud with a higher id than the mark is younger
    // than it. A mark of 0 counts every cloud alive.
    auto cloudsAfter = [&g](engine::ObjectId id) {
        int count = 0;
        for (const auto& o : g.rt().objects()) {
            if ((o->name == kCloud1Prefab || o->name == kCloud2Prefab) && o->id() > id) ++count;
        }
        return count;
    };
    g.game().Step(20 * 60);
    // An assertion, since finding no clouds later proves nothing unless this sky made some.
    ASSERT_GE(cloudsAfter(0), 2) << "the other world's sky has clouds";

    // The world switch of the wardrobe: store the world, then show it.
    g.prefs().SetString(ConstVars::kSelectedWorldKey, "Worlds/world1");
    g.screen().SetBackgroundImage();
    // The mark is the highest id once the switch is done. Clouds of the old world that are still
    // in the sky have ids up to it and are left out of the later counts.
    engine::ObjectId switched = 0;
    for (const auto& o : g.rt().objects()) switched = std::max(switched, o->id());
    EXPECT_TRUE(g.screen().isRushmoreActive);
    EXPECT_NE(g.rt().Find("RushmoreFaces"), nullptr);
    EXPECT_EQ(g.rt().Find("CloudEmitter"), nullptr);
    // Half as long again as the 20 seconds that gave at least two clouds, so a count of zero is
    // not just a gap between two of them.
    g.game().Step(30 * 60);
    EXPECT_EQ(cloudsAfter(switched), 0) << "the first world makes no clouds";

    g.prefs().SetString(ConstVars::kSelectedWorldKey, "Worlds/world2");
    g.screen().SetBackgroundImage();
    g.game().Step(10 * 60);
    // The same mark still serves: the count was zero just before the switch back, so any cloud
    // found now came after it.
    EXPECT_GE(cloudsAfter(switched), 1) << "and the clouds come back with the other world";
}

// One row per game. levelPlayed is the mode stored before boot, playedLevel the one the locks
// leave: a stored 3 with only pro open plays 2, and with nothing open plays 1. Event, bins, board
// and score key all follow playedLevel.
struct ModeCase {
    const char* name;
    int levelPlayed;
    bool proOpen;
    bool masterOpen;
    /// What is played and recorded.
    int playedLevel;
    const char* event;
    /// trashCanType of live bins 1 to 4.
    std::array<int, 4> binTypes;
    /// Null: no leaderboard is asked.
    const std::string* board;
};

// GoogleTest finds this by argument lookup and prints the row's name in failures instead of its
// raw bytes.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

// The boards are held by address, so building this table reads none of the id strings; they are
// read only when a test runs. Basic and apprentice have three bin types, so bins 3 and 4 share
// type 3.
const ModeCase kModes[] = {
    {"Basic", 1, false, false, 1, "gameplayBasic", {1, 2, 3, 3}, &GamesServiceIds::leaderboard_basic},
    {"Pro", 2, true, false, 2, "gameplayPro", {1, 2, 3, 4}, &GamesServiceIds::leaderboard_pro},
    {"Master", 3, true, true, 3, "gameplayMaster", {1, 2, 3, 4}, &GamesServiceIds::leaderboard_master},
    {"Apprentice", 4, false, false, 4, "gameplayEasy", {1, 2, 3, 3}, nullptr},
    {"LockedMasterPlaysPro", 3, true, false, 2, "gameplayPro", {1, 2, 3, 4}, &GamesServiceIds::leaderboard_pro},
    {"LockedMasterPlaysBasic", 3, false, false, 1, "gameplayBasic", {1, 2, 3, 3}, &GamesServiceIds::leaderboard_basic},
    {"LockedProPlaysBasic", 2, false, false, 1, "gameplayBasic", {1, 2, 3, 3}, &GamesServiceIds::leaderboard_basic},
};

class WholeGame : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WholeGame, FromThePlayButtonToTheStoredScores) {
    const ModeCase& mode = GetParam();
    MainScreenGame g({.beforeBoot = [&mode](platform::PreferenceStore& prefs) {
        prefs.SetInt(ConstVars::kLevelPlayed, mode.levelPlayed);
        // A locked mode leaves its key unset, as on a first run, rather than storing 0.
        if (mode.proOpen) prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
        if (mode.masterOpen) prefs.SetInt(ConstVars::kLevel3Unlocked, 1);
    }});

    ASSERT_TRUE(g.PressPlayAndWaitForPiece()) << "the thrower walks to its spot and throws";
    EXPECT_TRUE(g.screen().isGamePlay);
    EXPECT_TRUE(CanvasOn(g.rt(), "HUD"));
    EXPECT_FALSE(CanvasOn(g.rt(), "MainMenu"));
    EXPECT_EQ(g.manager().level, mode.playedLevel);
    EXPECT_TRUE(UsageEvents::WasRecorded(mode.event)) << mode.event;

    const auto bins = g.screen().LiveBins();
    for (std::size_t i = 0; i < bins.size(); ++i) {
        // Must stop the test on null, because the lines below dereference the bin.
        ASSERT_NE(bins[i], nullptr) << "bin " << i + 1;
        EXPECT_EQ(bins[i]->trashCanType, mode.binTypes[i]) << "bin " << i + 1;
        // At the start of a game bins 1 and 2 stand in front, and 3 and 4 are hidden.
        const bool front = i < 2;
        EXPECT_EQ(TrashCan::IsFrontSlot(bins[i]->columnNumber), front) << "bin " << i + 1;
        const engine::Color tint = bins[i]->gameObject().GetComponent<engine::SpriteRenderer>()->color;
        // Comparing the two truths checks both directions: a grey front bin fails just as a hidden
        // bin in full colour does.
        EXPECT_EQ(tint == TrashCan::kHiddenTint, !front) << "bin " << i + 1 << " is grey exactly when hidden";
    }

    ASSERT_TRUE(g.EndGameWithScore(7)) << "a wrong piece ends the game";
    // The best score is kept twice, under the key numbered by the level played and under the plain
    // key. For LockedMasterPlaysPro the number is 2, although 3 was stored.
    const std::string best = ConstVars::NumberedKey(ConstVars::kmaxScoreKey, mode.playedLevel);
    EXPECT_EQ(g.prefs().GetInt(best), 7);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kmaxScoreKey), 7);
    if (mode.board) {
        // The size is asserted first, as posted[0] may not be read from an empty list; exactly one
        // also rules out a second post.
        ASSERT_EQ(g.gamesService().posted.size(), 1u);
        EXPECT_EQ(g.gamesService().posted[0].first, *mode.board);
        EXPECT_EQ(g.gamesService().posted[0].second, 7);
    } else {
        EXPECT_TRUE(g.gamesService().posted.empty()) << "apprentice has no leaderboard";
    }
}

// GoogleTest allows only letters, digits and underscores in these names and needs each to be
// unique, so ModeCase::name must keep to that.
INSTANTIATE_TEST_SUITE_P(Modes, WholeGame, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& param) { return std::string(param.param.name); });

// A first run plays basic, where four bins share three types. The types are compared with each
// other and not with fixed numbers, so the checks hold whichever two stand in front.
TEST(MainScreenStart, ThreeColourBinsKeepTheThirdColourInBothHiddenSlots) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    // Mixes repeated presses one way with changes of direction, and checks the bins after each
    // press.
    for (int direction : {1, 1, 0, 1, 0, 0, 0}) {
        g.screen().switchCansButtonPressed(direction);
        g.game().Step(20);
        // Room for all four bins on either side, so a wrong split is reported by the count below
        // instead of writing past the end.
        std::array<int, 4> front{};
        std::array<int, 4> hidden{};
        int fronts = 0;
        int hiddens = 0;
        for (TrashCan* bin : g.screen().LiveBins()) {
            if (TrashCan::IsFrontSlot(bin->columnNumber)) {
                front[static_cast<std::size_t>(fronts++)] = bin->trashCanType;
            } else {
                hidden[static_cast<std::size_t>(hiddens++)] = bin->trashCanType;
            }
        }
        // Must come before the comparisons: with fewer than two bins on a side, they would read
        // the zeros the arrays start with.
        ASSERT_EQ(fronts, 2);
        EXPECT_NE(front[0], front[1]);
        EXPECT_EQ(hidden[0], hidden[1]);
    }
}

TEST(MainScreenStart, TheMultiplierDarkensTheFieldForTwelveSecondsAndDoublesEveryBin) {
    MainScreenGame g;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    // Nothing more falls, so that no piece ends the game before the multiplier does.
    g.screen().dino->canThrowGarbage = false;
    // Stopping the thrower does not take away pieces already thrown, so both of the manager's
    // lists are emptied as well.
    g.manager().RemoveGarbageFromList();
    g.manager().swipeGarbageItems.clear();
    g.screen().ActivateMultiplier(true);
    // The pointer is kept because the same object is checked again after it has been switched off.
    engine::GameObject* shade = g.rt().FindIncludingInactive("ShadowOverlay");
    EXPECT_TRUE(shade->activeSelf());
    for (TrashCan* bin : g.screen().LiveBins()) EXPECT_TRUE(bin->isMultiplierActive);
    // At 60 frames a second, 660 frames are 11 seconds, one short of the end. The next 120 make
    // 13, one past it, so the test does not depend on the exact frame.
    g.game().Step(11 * 60);
    EXPECT_TRUE(g.screen().isMultiplierActive);
    g.game().Step(2 * 60);
    EXPECT_FALSE(g.screen().isMultiplierActive);
    EXPECT_FALSE(shade->activeSelf());
    for (TrashCan* bin : g.screen().LiveBins()) EXPECT_FALSE(bin->isMultiplierActive);
}

TEST(MainScreenStart, SettingsAndOutfitButtonsRecordTheirEventAndOpenTheirScreens) {
    MainScreenGame g;
    ASSERT_TRUE(g.TapElement("SettingsButton"));
    EXPECT_TRUE(UsageEvents::WasRecorded("mainMenuSettingsButtonPressed"));
    EXPECT_NE(g.rt().FindWithTag("OptionsMenu"), nullptr);
    // The options are closed and two frames run before the next tap, which is meant for the menu
    // beneath them.
    g.game().Back();
    g.game().Step(2);
    ASSERT_TRUE(g.TapElement("OutfitButton"));
    EXPECT_TRUE(UsageEvents::WasRecorded("mainMenuOutfitButtonPressed"));
    // The wardrobe opens over the menu: the current screen stays the same, no game starts and the
    // menu canvas stays on.
    EXPECT_EQ(g.rt().currentScreen(), "MenuScreen");
    EXPECT_FALSE(g.screen().isGamePlay);
    EXPECT_TRUE(CanvasOn(g.rt(), "MainMenu"));
}

} // namespace
