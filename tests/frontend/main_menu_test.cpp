// The main menu panel: the free tag, the gift button, dragging the piece onto a button, the tilt
// of the sliding buttons, the hint hand and the leaderboard button.
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "flow/screen_setup.h"
#include "frontend/main_menu.h"
#include "platform/storage/preference_store.h"
#include "services/usage_events.h"
#include "tests/flow/main_screen_game.h"

#include <gtest/gtest.h>

namespace {

using flowtest::MainScreenGame;

// The two cases sit on either side of the limit: 199 coins are one short of the price and hide the
// tag, 200 are exactly enough and show it.
struct MenuCoinCase {
    int coins;
    bool tagShown;
};

void PrintTo(const MenuCoinCase& c, std::ostream* out) { *out << c.coins << " coins"; }

class FreeTag : public ::testing::TestWithParam<MenuCoinCase> {};

TEST_P(FreeTag, ShowsFromTheGiftPriceOn) {
    const int coins = GetParam().coins;
    // The coins are in the store before the game boots, so the menu starts with them; showFreeTag
    // then brings the tag up to date.
    MainScreenGame g({.beforeBoot = [coins](platform::PreferenceStore& prefs) { prefs.SetInt("ownedCoins", coins); }});
    g.menu().showFreeTag();
    EXPECT_EQ(g.menu().free->activeSelf(), GetParam().tagShown);
}

INSTANTIATE_TEST_SUITE_P(Coins, FreeTag, ::testing::Values(MenuCoinCase{199, false}, MenuCoinCase{200, true}));

TEST(MainMenu, TheGiftButtonWaitsForTheFirstCoinBonus) {
    // A fresh game for each value, because the setting is put in place before the boot. The badge
    // must follow the button: both off without the bonus, both on with it.
    for (const bool granted : {false, true}) {
        MainScreenGame g({.beforeBoot = [granted](platform::PreferenceStore& prefs) {
            prefs.SetInt("firstBonusPopup", granted ? 1 : 0);
        }});
        EXPECT_EQ(g.menu().giftButton->GetComponent<engine::UIButton>()->IsInteractable(), granted);
        EXPECT_EQ(g.menu().timedBadge->activeSelf(), granted);
    }
}

/// Drags the menu's piece by a real touch from where it rests to a point, and lets go there.
void DragPieceTo(MainScreenGame& g, engine::Vector2 to) {
    // Starts at the centre of the piece so that the touch takes hold of it. The two frames after
    // the release give the menu time to act on the drop.
    g.game().Swipe(g.CentreOf("DragGarbage"), to, 12);
    g.game().Step(2);
}

TEST(MainMenu, DroppingThePieceOnPlayStartsAGame) {
    MainScreenGame g;
    DragPieceTo(g, g.CentreOf("PlayButton"));
    EXPECT_TRUE(g.screen().isGamePlay);
    EXPECT_TRUE(UsageEvents::WasRecorded("mainMenuPlayButtonPressed"));
}

TEST(MainMenu, DroppingThePieceOverNothingPutsItBackAndPressesNothing) {
    MainScreenGame g;
    const engine::Vector2 rest = g.CentreOf("DragGarbage");
    // 1050 pixels above the resting place, a spot where no button lies under the piece.
    DragPieceTo(g, {rest.x, rest.y + 1050.0f});
    EXPECT_FALSE(g.screen().isGamePlay);
    // The message calls front() on the list, which is fine: GoogleTest evaluates it when the check
    // fails, and then the list has an entry.
    EXPECT_TRUE(UsageEvents::Recent().empty()) << UsageEvents::Recent().front();
    const engine::Vector2 back = g.CentreOf("DragGarbage");
    // Half a pixel of tolerance, as the way back need not end on the exact same float.
    EXPECT_NEAR(back.x, rest.x, 0.5f);
    EXPECT_NEAR(back.y, rest.y, 0.5f);
}

TEST(MainMenu, DroppingThePieceOverTheOutfitAndPlayButtonsOpensTheWardrobeOnly) {
    MainScreenGame g;
    // The real rectangles are read from the running menu, so the drop point follows the layout
    // instead of fixed numbers.
    const engine::Rect play = g.rt().Find("PlayButton")->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Rect outfit = g.rt().Find("OutfitButton")->GetComponent<engine::RectTransform>()->ScreenRect();
    // Between the two buttons, close enough to both for the piece to lie over each.
    const engine::Vector2 between{outfit.x + 60.0f, (play.y + outfit.y + outfit.height) * 0.5f};
    // The drag is done in separate parts, because the two overlap flags have to be read while the
    // finger is still down.
    g.game().TouchDown(g.CentreOf("DragGarbage"));
    g.game().Step();
    g.game().TouchMove(between);
    g.game().Step(3);
    // Fatal: if the piece lay over one button alone, the checks below would say nothing about
    // which of the two wins.
    ASSERT_TRUE(g.menu().outfitDragCollide && g.menu().playDragCollide) << "the piece lies over both";
    g.game().TouchUp(between);
    g.game().Step(2);
    EXPECT_TRUE(UsageEvents::WasRecorded("mainMenuOutfitButtonPressed"));
    EXPECT_FALSE(UsageEvents::WasRecorded("mainMenuPlayButtonPressed"));
    EXPECT_FALSE(g.screen().isGamePlay);
}

TEST(MainMenu, DroppingThePieceOnTheGiftPressesTheGiftButtonOnlyWhenItCanBePressed) {
    for (const bool granted : {false, true}) {
        MainScreenGame g({.beforeBoot = [granted](platform::PreferenceStore& prefs) {
            prefs.SetInt("firstBonusPopup", granted ? 1 : 0);
        }});
        ASSERT_EQ(g.menu().giftButton->GetComponent<engine::UIButton>()->IsInteractable(), granted);
        DragPieceTo(g, g.CentreOf("GiftButton"));
        // One check covers both rounds: a button that cannot be pressed must record no event when
        // the piece is dropped on it, and one that can must record it.
        EXPECT_EQ(UsageEvents::WasRecorded("mainMenuGiftButtonPressed"), granted) << "first bonus granted: " << granted;
    }
}

// The button's x, counted from the middle, the sideways tilt in g, and the expected factor. With x
// and tilt on the same side the rows give -10 times the distance: 1.5 gives -15 and -2 gives -20.
// On opposite sides, or with x at 0, it is -10.
struct TiltCase {
    float x;
    float a;
    float factor;
};

void PrintTo(const TiltCase& c, std::ostream* out) { *out << "button at x " << c.x << ", tilt " << c.a << " g"; }

class TiltFactor : public ::testing::TestWithParam<TiltCase> {};

TEST_P(TiltFactor, PushesHarderOnTheSideTheButtonIsTiltedTo) {
    EXPECT_FLOAT_EQ(MainMenu::TiltFactor(GetParam().x, GetParam().a), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Sides, TiltFactor,
                         ::testing::Values(TiltCase{1.5f, 0.3f, -15.0f}, TiltCase{-2.0f, -0.5f, -20.0f},
                                           TiltCase{1.5f, -0.3f, -10.0f}, TiltCase{-1.0f, 0.4f, -10.0f},
                                           TiltCase{0.0f, 0.4f, -10.0f}));

TEST(MainMenu, TheSlidingButtonsFollowTheTiltAndRestWhenThePhoneIsFlat) {
    MainScreenGame g;
    const float start = g.CentreOf("PlayButton").x;
    // A second without tilt comes first, to show that the later movement is caused by the tilt and
    // not by a drift of the buttons.
    g.game().Step(60);
    EXPECT_NEAR(g.CentreOf("PlayButton").x, start, 0.5f) << "a flat phone keeps the buttons still";

    g.rt().input().SetAcceleration({0.5f, 0.0f, 0.0f});
    g.game().Step(30);
    const float tilted = g.CentreOf("PlayButton").x;
    EXPECT_GT(tilted, start + 5.0f);
    // Four more seconds of the same tilt, long enough to carry the buttons to the edge, where
    // without walls they would leave the screen.
    g.game().Step(240);
    EXPECT_LT(g.CentreOf("PlayButton").x, static_cast<float>(g.game().width())) << "the walls keep it on the screen";
    EXPECT_GT(g.CentreOf("OutfitButton").x, start);
    EXPECT_TRUE(g.TapElement("PlayButton")) << "it can still be pressed where it is";
    EXPECT_TRUE(g.screen().isGamePlay);
}

TEST(MainMenu, LetsTheWindowDrawCalmFramesOnlyWhileNothingOnItFollowsAFingerOrTheTilt) {
    MainScreenGame g;
    g.game().Step(2);
    EXPECT_TRUE(g.rt().calmFrame()) << "the idle menu, its scenery moving";

    const engine::Vector2 floor{540.0f, 60.0f}; // the pavement below the buttons
    g.game().TouchDown(floor);
    g.game().Step();
    EXPECT_FALSE(g.rt().calmFrame()) << "a finger on the glass";
    g.game().TouchUp(floor);
    // Together with the 15 frames below this brackets the one second after a touch: 50 frames are
    // still within it, 65 are past it.
    g.game().Step(50);
    EXPECT_FALSE(g.rt().calmFrame()) << "what the touch set going still moves at the full rate";
    g.game().Step(15);
    EXPECT_TRUE(g.rt().calmFrame()) << "a second after the touch";

    g.rt().input().SetAcceleration({0.5f, 0.0f, 0.0f});
    g.game().Step(10);
    EXPECT_FALSE(g.rt().calmFrame()) << "the phone tilted";
    // The tilt is gone but the buttons keep their speed. One frame later the menu must still ask
    // for the full rate, or their slide would be seen to stutter.
    g.rt().input().SetAcceleration({});
    g.game().Step();
    EXPECT_FALSE(g.rt().calmFrame()) << "the buttons still sliding";

    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    g.game().Step(120);
    EXPECT_FALSE(g.rt().calmFrame()) << "a game in play";
}

TEST(MainMenu, TheHintHandTakesTurnsWithItsTexts) {
    MainScreenGame g;
    // Three seconds in, the tap hint is up; five seconds later the drag hint has taken its place.
    g.game().Step(3 * 60);
    engine::GameObject* text = g.rt().Find("HintText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<engine::UIText>()->text, "Tap play to start recycling!");
    EXPECT_NE(g.rt().Find("TapHand"), nullptr);
    g.game().Step(5 * 60);
    // Looks the text up again rather than using the earlier pointer, since the hint may have been
    // replaced along with its hand.
    EXPECT_EQ(g.rt().Find("HintText")->GetComponent<engine::UIText>()->text, "Drag me onto a button!");
    EXPECT_NE(g.rt().Find("SwipeHand"), nullptr);
}

TEST(MainMenu, TheLeaderboardButtonSignsInFirstAndShowsTheBoardsOnceSignedIn) {
    MainScreenGame g;
    g.gamesService().signedIn = false;
    ASSERT_TRUE(g.TapElement("LeaderboardButton"));
    // Without a sign-in the tap leads to the sign-in alone: the board counter stays 0, and the
    // player has to tap again once signed in.
    EXPECT_EQ(g.gamesService().interactiveSignIns, 1);
    EXPECT_EQ(g.gamesService().leaderboardScreens, 0);
    g.gamesService().signedIn = true;
    ASSERT_TRUE(g.TapElement("LeaderboardButton"));
    EXPECT_EQ(g.gamesService().leaderboardScreens, 1);
    EXPECT_TRUE(UsageEvents::WasRecorded("mainMenuLeaderboardsButtonPressed"));
}

TEST(MainMenu, HidingThePanelFadesItOutAndTakesItsButtonsAway) {
    MainScreenGame g;
    g.menu().HideMainPanel(true);
    auto* group = g.menu().mainPanel->GetComponent<engine::CanvasGroup>();
    // The panel is hidden through its group and not switched off, which is why PlayButton can
    // still be found below. Fading alone would leave invisible buttons that react, so they must
    // also stop being interactable.
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(g.rt().Find("PlayButton")->GetComponent<engine::UIButton>()->IsInteractable());
    g.menu().HideMainPanel(false);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(g.rt().Find("PlayButton")->GetComponent<engine::UIButton>()->IsInteractable());
}

} // namespace
