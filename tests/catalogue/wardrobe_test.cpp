// The wardrobe and store, played through the whole game: opening it, swiping its strip, what the
// centred item shows, wearing, buying, sharing and closing, and its three openers.
#include "catalogue/create_profile.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/game_over_menu.h"
#include "flow/main_screen.h"
#include "flow/screen_setup.h"
#include "platform/services/platform_services.h"
#include "platform/storage/content_store.h"
#include "platform/storage/preference_store.h"
#include "powerups/rushmore_faces.h"
#include "tests/support/recording_share_sheet.h"
#include "services/usage_events.h"
#include "tests/flow/main_screen_game.h"
#include "thrower/dino_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using flowtest::MainScreenGame;
using Prefs = platform::PreferenceStore;

/// The main screen with the wardrobe a tap away.
class WardrobeGame : public MainScreenGame {
public:
    using MainScreenGame::MainScreenGame;

    /// Opens the wardrobe with the menu's outfit button and lets its strip settle.
    CreateProfile& Open() {
        // The result of the tap is not checked here: a tap that misses leaves no overlay, and the
        // throw below reports it.
        TapElement("OutfitButton");
        game().Step(30);
        // A reference cannot stand for a closed wardrobe, so this throws, and the test fails with
        // a readable message instead of reading through null.
        if (!Profile()) throw std::runtime_error("the wardrobe did not open");
        return *Profile();
    }
    CreateProfile* Profile() {
        // Looks the overlay up afresh on each call, so null means that the wardrobe is closed. The
        // tests use this as their check for open or closed.
        engine::GameObject* overlay = rt().FindWithTag("storeMenu");
        return overlay ? overlay->GetComponent<CreateProfile>() : nullptr;
    }
    // Only for use while the wardrobe is open, since a closed one gives null.
    CreateProfile& profile() { return *Profile(); }

    engine::Vector2 Strip() { return CentreOf("CartoonWindow"); }

    /// A finger goes down on the strip and moves sideways by `dx` pixels in `steps` frames.
    void Drag(float dx, int steps = 4) {
        // The finger is left down on purpose, so that a test can look at the strip before the
        // release. With dx -200 and four steps the moves land at -50, -100, -150 and -200 pixels
        // from the start, each followed by a frame.
        const engine::Vector2 from = Strip();
        game().TouchDown(from);
        game().Step();
        for (int i = 1; i <= steps; ++i) {
            game().TouchMove({from.x + dx * static_cast<float>(i) / static_cast<float>(steps), from.y});
            game().Step();
        }
    }
    // Takes the same dx as the drag before it, so that the finger lifts where it stopped and adds
    // no movement of its own.
    void Release(float dx) {
        game().TouchUp({Strip().x + dx, Strip().y});
        game().Step();
    }
    // A complete gesture with 30 frames for easing. Calling it again starts a new touch, which is
    // what moving on by another item needs.
    void SwipeStrip(float dx) {
        Drag(dx);
        Release(dx);
        game().Step(30);
    }

    std::string Text(const char* name) {
        // Finds hidden objects too, so a text can be read while its panel is off. Whether the
        // player sees it is a separate question for Shown.
        engine::GameObject* object = rt().FindIncludingInactive(name);
        return object ? object->GetComponent<engine::UIText>()->text : "<none>";
    }
    bool Shown(const char* name) {
        engine::GameObject* object = rt().FindIncludingInactive(name);
        // Looks at the whole hierarchy, so an element under a hidden panel counts as hidden even
        // when it is active itself.
        return object && object->activeInHierarchy();
    }
    // Items count from 1 and images from 0, so item 1 is images[0]. An item outside the strip
    // throws instead of reading past the end.
    engine::Color Tint(int item) {
        return profile().images.at(static_cast<std::size_t>(item - 1))->GetComponent<engine::UIImage>()->color;
    }
    std::string WorldPicture() { return screen().gameObject().GetComponent<engine::SpriteRenderer>()->sprite.path; }
    std::string SkyPicture() { return rt().FindWithTag("SkyBackground")->GetComponent<engine::SpriteRenderer>()->sprite.path; }
    bool MonumentShown() {
        // The faces may be absent altogether, which counts as not shown.
        RushmoreFaces* faces = screen().rushmore.get();
        return faces && faces->gameObject().activeSelf();
    }
};

// ---- Opening ----------------------------------------------------------------------------------------------------

TEST(WardrobeOpening, TheSavedCostumeIndexCentresItsRecordAndShowsItsTexts) {
    // Item 4 is the third record of Costumes.json: the ninja, earned by 150 points in pro.
    WardrobeGame g({.beforeBoot = [](Prefs& prefs) {
        // The saved index counts from 0 for the default costume, while the strip counts from 1, so
        // a saved 3 opens on item 4.
        prefs.SetInt("costumeIndex", 3);
        // This flag makes the costume owned. Without it the tick and the use button below would
        // stay hidden, as the locked cases further down show.
        prefs.SetInt("achievementKey38", 1);
        prefs.SetInt("maxScoreKey2", 170);
    }});
    CreateProfile& p = g.Open();
    EXPECT_EQ(p.index, 4);
    EXPECT_EQ(g.Text("CostumeName"), "Ninja");
    EXPECT_EQ(g.Text("Description"), "Score 150 points in Pro");
    EXPECT_EQ(g.Text("Remaining"), "Best in Pro: 170");
    EXPECT_TRUE(g.Shown("TickMark"));
    EXPECT_TRUE(g.Shown("BuyButton"));
    // The strip moves left as the index grows, hence the minus sign. One pixel is allowed for what
    // the easing has not yet covered.
    EXPECT_NEAR(p.screenPosition, -p.PageOffset(4), 1.0f) << "the strip has eased to the saved item";
    EXPECT_EQ(p.images.size(), 29u) << "the default costume and the 28 records";
}

TEST(WardrobeOpening, AFreshPlayerSeesTheDefaultCostumeFirstAndTheThrowerStopsOpeningIt) {
    // No preferences are set before the boot, so all that follows comes from defaults.
    WardrobeGame g;
    CreateProfile& p = g.Open();
    EXPECT_EQ(p.index, 1);
    EXPECT_EQ(g.Text("CostumeName"), "Executive");
    EXPECT_EQ(g.profile().images.front()->GetComponent<engine::UIImage>()->spritePath(), "CostumePreview/executive");
    EXPECT_FALSE(g.Shown("DescriptionPanel"));
    EXPECT_FALSE(g.Shown("BuyWithCoinsButton"));
    EXPECT_TRUE(g.Shown("ShareButton"));
    EXPECT_EQ(g.Text("ButtonText"), "Use");
    // While the overlay is open a tap that reaches the thrower must not open another one. The
    // check for a single tagged overlay belongs to the same rule.
    EXPECT_FALSE(g.screen().dino->canOpenCostumes);
    EXPECT_EQ(g.rt().FindAllWithTag("storeMenu").size(), 1u);
}

// ---- The strip --------------------------------------------------------------------------------------------------

struct DragCase {
    const char* what;
    float dx;
    // The item expected before the finger lifts, and again after the strip has settled.
    int indexWhileDown;
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.what; }

class WardrobeDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(WardrobeDrag, ASwipeCommitsBeyondThirtyPixelsWhileTheFingerIsDown) {
    WardrobeGame g;
    CreateProfile& p = g.Open();
    // Over four steps the 31 pixel drag passes 7.75, 15.5 and 23.25 pixels, so only its last move
    // crosses the limit. The index has to change in that very frame, since the check comes before
    // the release.
    g.Drag(GetParam().dx);
    EXPECT_EQ(p.index, GetParam().indexWhileDown) << "before the finger comes up";
    g.Release(GetParam().dx);
    g.game().Step(30);
    EXPECT_EQ(p.index, GetParam().indexWhileDown);
    EXPECT_NEAR(p.screenPosition, -p.PageOffset(p.index), 1.0f) << "the strip rests on the item";
}

// The descriptions hold spaces, which test names may not, so the names are chosen by position. A
// third case would need a name of its own, as every index after the first gives Long.
INSTANTIATE_TEST_SUITE_P(Distances, WardrobeDrag,
                         ::testing::Values(DragCase{"25 px snaps back", -25.0f, 1}, DragCase{"31 px moves", -31.0f, 2}),
                         [](const auto& c) { return c.index == 0 ? std::string("Short") : std::string("Long"); });

TEST(WardrobeStrip, ASecondItemNeedsANewTouch) {
    WardrobeGame g;
    CreateProfile& p = g.Open();
    const engine::Vector2 from = g.Strip();
    g.game().TouchDown(from);
    g.game().Step();
    // The first move of 80 pixels is already beyond the limit, so the nine that follow show that
    // one touch is good for one item.
    for (int i = 1; i <= 10; ++i) {
        g.game().TouchMove({from.x - 80.0f * static_cast<float>(i), from.y});
        g.game().Step();
    }
    EXPECT_EQ(p.index, 2) << "an 800 px drag is still one item";
    g.game().TouchUp({from.x - 800.0f, from.y});
    g.game().Step(30);
    // The same strip moves on once a new finger goes down, so the earlier drag has not left it
    // stuck.
    g.SwipeStrip(-200.0f);
    EXPECT_EQ(p.index, 3);
}

TEST(WardrobeStrip, TheEndsDoNotMove) {
    struct EndCase {
        const char* what;
        int savedIndex;
        float dx;
    };
    // With 29 items, a saved 0 opens on item 1 and a saved 28 on item 29. Both swipes are far
    // beyond the 30 pixel limit, so only the end of the strip can hold them back.
    for (const EndCase& c : {EndCase{"backward at item 1", 0, 200.0f}, EndCase{"forward at the last item", 28, -200.0f}}) {
        const int saved = c.savedIndex;
        WardrobeGame g({.beforeBoot = [saved](Prefs& prefs) { prefs.SetInt("costumeIndex", saved); }});
        CreateProfile& p = g.Open();
        const int before = p.index;
        g.SwipeStrip(c.dx);
        EXPECT_EQ(p.index, before) << c.what;
        // An unchanged index is not enough: the strip follows the finger and has to return to its
        // item.
        EXPECT_NEAR(p.screenPosition, -p.PageOffset(before), 1.0f) << c.what << ": eased back";
    }
}

// ---- Locked costumes by tag ---------------------------------------------------------------------------------------

struct LockCase {
    const char* what;
    int savedIndex;  // "costumeIndex": record position + 1
    engine::Color tint;
    bool nameShown;
    bool lineShown;
    const char* line;
};

void PrintTo(const LockCase& c, std::ostream* out) { *out << c.what; }

class WardrobeLockedCostume : public ::testing::TestWithParam<LockCase> {};

TEST_P(WardrobeLockedCostume, LooksAndReadsByItsTag) {
    const LockCase c = GetParam();
    // No achievement flag is set, so the costume stays locked. The streak of 5 and the basic best
    // of 120 are there to appear in the lines of the daily and basic cases.
    WardrobeGame g({.beforeBoot = [c](Prefs& prefs) {
        prefs.SetInt("costumeIndex", c.savedIndex);
        prefs.SetInt("consecutiveDays", 5);
        prefs.SetInt("maxScoreKey1", 120);
    }});
    CreateProfile& p = g.Open();
    // The expectations below belong to one particular record, so they mean nothing if the strip
    // opened elsewhere.
    ASSERT_EQ(p.index, c.savedIndex + 1);
    EXPECT_EQ(g.Tint(p.index), c.tint);
    EXPECT_EQ(g.Shown("CostumeName"), c.nameShown);
    EXPECT_EQ(g.Shown("Remaining"), c.lineShown);
    // A hidden line may hold any text, so it is compared only when it shows. The challenge case
    // shows a line that is empty.
    if (c.lineShown) {
        EXPECT_EQ(g.Text("Remaining"), c.line);
    }
    EXPECT_FALSE(g.Shown("BuyButton")) << "nothing to wear";
    EXPECT_FALSE(g.Shown("TickMark"));
    EXPECT_FALSE(g.Shown("ShareButton"));
}

// Daily and random costumes are black with their names hidden, while those earned by play are only
// dimmed and keep their names. The saved index picks a record of Costumes.json by position, so
// reordering that document means updating these numbers.
INSTANTIATE_TEST_SUITE_P(
    Tags, WardrobeLockedCostume,
    ::testing::Values(LockCase{"daily", 21, engine::Color::Black(), false, true, "Days in a row: 5"},
                      LockCase{"random", 25, engine::Color::Black(), false, false, ""},
                      LockCase{"basic best", 2, engine::Color{0.3f, 0.3f, 0.3f, 1.0f}, true, true, "Best in Basic: 120"},
                      LockCase{"challenge", 16, engine::Color{0.3f, 0.3f, 0.3f, 1.0f}, true, true, ""}),
    [](const auto& c) { return std::to_string(c.index); });

// ---- Worlds and power-ups ------------------------------------------------------------------------------------------

struct PurchaseCase {
    int coins;
    bool bought;
};

void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.coins << " coins"; }

class WardrobeWorldPurchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(WardrobeWorldPurchase, TheBeachCostsThreeHundredAndIsSelectedAtOnce) {
    const int coins = GetParam().coins;
    WardrobeGame g({.beforeBoot = [coins](Prefs& prefs) { prefs.SetInt("ownedCoins", coins); }});
    CreateProfile& p = g.Open();
    g.TapElement("WorldsTabButton");
    g.game().Step(5);
    // World 1 is in the centre when the tab opens, so one swipe brings up the beach as item 2.
    g.SwipeStrip(-200.0f);
    ASSERT_EQ(p.index, 2);
    EXPECT_EQ(g.Text("Price"), "300");
    ASSERT_TRUE(g.Shown("BuyWithCoinsButton"));
    EXPECT_FALSE(g.Shown("BuyButton"));
    g.TapElement("BuyWithCoinsButton");
    g.game().Step();

    const bool bought = GetParam().bought;
    // The two cases sit on either side of the price. With 300 coins the purchase goes through and
    // leaves 0, while 299 coins must leave the balance, the ownership flag and the selected world
    // as they were.
    EXPECT_EQ(g.prefs().GetInt("ownedCoins"), bought ? 0 : coins);
    EXPECT_EQ(g.prefs().GetInt("worldkey2"), bought ? 1 : 0);
    EXPECT_EQ(g.prefs().GetString("selectedWorldKey"), bought ? "Worlds/world2" : "Worlds/world1");
    EXPECT_EQ(g.WorldPicture(), bought ? "Worlds/world2" : "Worlds/world1");
    EXPECT_EQ(g.SkyPicture(), bought ? "Skies/sky2" : "Skies/sky1");
    // The monument belongs to the first world only, so it goes as soon as the beach is selected.
    EXPECT_EQ(g.MonumentShown(), !bought);
    EXPECT_EQ(g.Shown("BuyButton"), bought);
    EXPECT_EQ(g.Shown("BuyWithCoinsButton"), !bought);
    EXPECT_EQ(g.Shown("PricePanel"), !bought) << "nothing left to pay";
    // White marks an owned item. Comparing the two booleans also checks the refused purchase,
    // where the tint must be something else.
    EXPECT_EQ(g.Tint(2) == engine::Color::White(), bought);
    EXPECT_EQ(g.Text("StoreCoinNumber"), bought ? "0" : std::to_string(coins));
}

INSTANTIATE_TEST_SUITE_P(Coins, WardrobeWorldPurchase, ::testing::Values(PurchaseCase{299, false}, PurchaseCase{300, true}),
                         [](const auto& c) { return std::to_string(c.param.coins); });

TEST(WardrobePowerUps, AnOwnedPowerUpIsNotSoldAgainEvenWhenItsHandlerRuns) {
    WardrobeGame g({.beforeBoot = [](Prefs& prefs) {
        prefs.SetInt("ownedCoins", 1000);
        prefs.SetInt("powerupkey1", 1);
    }});
    CreateProfile& p = g.Open();
    g.TapElement("PowerupsTabButton");
    g.game().Step(5);
    ASSERT_EQ(p.sectionIndex, CreateProfile::powerups);
    EXPECT_EQ(g.Text("CostumeName"), "Bomb");
    EXPECT_TRUE(g.Shown("BuyButton")) << "owned: the play button";
    EXPECT_FALSE(g.Shown("BuyWithCoinsButton"));
    EXPECT_EQ(p.bigScale.x, 1.0f);
    // The button is hidden, so the handler is called directly. It has to check ownership itself,
    // because 1000 coins would easily cover another purchase.
    p.BuyWithCoinsPressed();
    EXPECT_EQ(g.prefs().GetInt("ownedCoins"), 1000);
}

TEST(WardrobePowerUps, ABoughtPowerUpFallsInTheNextGame) {
    // The balance is exactly the price, so the purchase below leaves 0.
    WardrobeGame g({.beforeBoot = [](Prefs& prefs) { prefs.SetInt("ownedCoins", 250); }});
    CreateProfile& p = g.Open();
    g.TapElement("PowerupsTabButton");
    g.game().Step(5);
    g.SwipeStrip(-200.0f);  // the recycle chain, 250 coins
    ASSERT_EQ(p.index, 2);
    g.TapElement("BuyWithCoinsButton");
    g.game().Step();
    EXPECT_EQ(g.prefs().GetInt("powerupkey2"), 1);
    EXPECT_EQ(g.prefs().GetInt("ownedCoins"), 0);
    // The first button only buys. The overlay stays open until this second one uses the item.
    g.TapElement("BuyButton");
    g.game().Step(2);
    EXPECT_EQ(g.Profile(), nullptr) << "used: the wardrobe closes";

    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    // Kinds count from 0 while items and preference keys count from 1, so item 2 is stored under
    // powerupkey2 and falls as kind 1.
    EXPECT_EQ(g.manager().availablePowerUps, std::vector<int>{1}) << "kind 1 is the recycle chain";
}

TEST(WardrobeWorlds, UsingAnOwnedWorldSelectsItAndClosesTheOverlay) {
    WardrobeGame g({.beforeBoot = [](Prefs& prefs) { prefs.SetInt("worldkey4", 1); }});
    CreateProfile& p = g.Open();
    g.TapElement("WorldsTabButton");
    g.game().Step(5);
    // Three separate swipes, since each touch moves one item: from 1 to 4. The worlds passed on
    // the way need not be owned.
    for (int i = 0; i < 3; ++i) g.SwipeStrip(-200.0f);
    ASSERT_EQ(p.index, 4);
    EXPECT_FALSE(g.Shown("DescriptionPanel")) << "worlds have no description";
    g.TapElement("BuyButton");
    g.game().Step(2);
    EXPECT_EQ(g.Profile(), nullptr);
    EXPECT_EQ(g.prefs().GetString("selectedWorldKey"), "Worlds/world4");
    // The sky is stored as a number beside the path of the world, and the two have to change
    // together.
    EXPECT_EQ(g.prefs().GetInt("selectedSkyBack"), 4);
    EXPECT_EQ(g.SkyPicture(), "Skies/sky4");
    EXPECT_FALSE(g.MonumentShown());
    EXPECT_TRUE(g.screen().dino->canOpenCostumes) << "the thrower opens it again";

    // The next menu (after a game, or the next start) opens in the same world.
    g.rt().LoadScreen(kMainScreen);
    // The new screen has nothing but the stored preferences to go by, so these checks show that
    // the choice was saved and not merely applied to the old screen.
    g.game().Step(3);
    EXPECT_EQ(g.WorldPicture(), "Worlds/world4");
    EXPECT_EQ(g.SkyPicture(), "Skies/sky4");
    EXPECT_FALSE(g.MonumentShown());
}

// ---- Wearing, sharing and closing ----------------------------------------------------------------------------------

TEST(WardrobeCostumes, WearingACostumeDressesTheThrowerAndRecordsIt) {
    // The index is the one written to the preferences, where 0 is the default costume. It also
    // sets how many swipes the test makes.
    struct WearCase {
        const char* idle;
        int storedIndex;
        const char* event;
    };
    for (const WearCase& c : {WearCase{"Costumes/Idle/cos_sprout_idle", 1, "outfitUseButtonPressed costume_sprout"},
                              WearCase{"Costumes/Idle/cos_hoodie_idle", 0, "outfitUseButtonPressed Default outfit"}}) {
        WardrobeGame g({.beforeBoot = [](Prefs& prefs) {
            prefs.SetInt("achievementKey1", 1);
            prefs.SetInt("costumeIndex", 2);
        }});
        CreateProfile& p = g.Open();
        // Opened on item 3; backward to the item under test.
        for (int i = 0; i < 2 - c.storedIndex; ++i) g.SwipeStrip(200.0f);
        // From item 3 the sprout needs 2 - 1 = 1 swipe to reach item 2, and the default costume 2
        // - 0 = 2 swipes to reach item 1.
        ASSERT_EQ(p.index, c.storedIndex + 1);
        g.TapElement("BuyButton");
        g.game().Step(2);
        EXPECT_EQ(g.Profile(), nullptr);
        // The path of the idle picture is stored as well as the index: one dresses the thrower,
        // the other tells the wardrobe where to open.
        EXPECT_EQ(g.prefs().GetString("costume1"), c.idle);
        EXPECT_EQ(g.prefs().GetInt("costumeIndex"), c.storedIndex);
        EXPECT_TRUE(UsageEvents::WasRecorded(c.event)) << c.event;
    }
}

TEST(WardrobeCostumes, ShareCopiesEachCentredCostumesPictureOverTheOneCopyAndHandsItOver) {
    testsupport::RecordingShareSheet sheet;
    // The sprout has to be owned, because a locked costume shows no share button.
    WardrobeGame g({.beforeBoot = [](Prefs& prefs) { prefs.SetInt("achievementKey1", 1); }});
    g.Open();
    g.TapElement("ShareButton");
    g.SwipeStrip(-200.0f);
    g.TapElement("ShareButton");

    const std::filesystem::path content = BINWHIRL_CONTENT_DIR;
    const std::string copy = (g.game().dataDir() / "CostumePreview.png").string();
    // Stops the test before the entries are read by index.
    ASSERT_EQ(sheet.shared.size(), 2u);
    const std::string executive = testsupport::ReadFileBytes(content / "CostumePreview/executive.png");
    const std::string sprout = testsupport::ReadFileBytes(content / "CostumePreview/sprout.png");
    ASSERT_FALSE(executive.empty()) << "the build renders each preview's PNG";
    // If the two pictures were equal, the checks below could not tell whether the second share had
    // replaced the first.
    ASSERT_NE(executive, sprout);
    EXPECT_EQ(sheet.shared[0].path, copy);
    // The file holds the sprout by now, so this works only because the sheet took the bytes at the
    // moment of sharing.
    EXPECT_EQ(sheet.shared[0].bytes, executive);
    EXPECT_EQ(sheet.shared[1].path, copy) << "the second costume replaces the first one's copy";
    EXPECT_EQ(sheet.shared[1].bytes, sprout);
    EXPECT_EQ(testsupport::ReadFileBytes(copy), sprout);
    EXPECT_EQ(sheet.shared[1].title, "");
}

TEST(WardrobeClosing, BackAndTheDeviceBackKeyCloseAndGiveTheThrowerItsShortcutBack) {
    for (const bool deviceKey : {false, true}) {
        WardrobeGame g({.beforeBoot = [](Prefs& prefs) { prefs.SetInt("ownedCoins", 40); }});
        g.Open();
        // The stored coins change from 40 to 55 behind the open wardrobe. The menu can show 55
        // only if closing makes it read them again.
        g.prefs().SetInt("ownedCoins", 55);
        if (deviceKey) {
            g.game().Back();
        } else {
            g.TapElement("StoreBackButton");
        }
        g.game().Step(2);
        EXPECT_EQ(g.Profile(), nullptr);
        EXPECT_TRUE(g.screen().dino->canOpenCostumes);
        EXPECT_EQ(g.screen().coinText->text, "55") << "the menu's coins are read again";
    }
}

TEST(WardrobeClosing, FromTheGameOverScreenBackReturnsToItAndWearingReturnsToTheMenu) {
    for (const bool wear : {false, true}) {
        WardrobeGame g({.beforeBoot = [](Prefs& prefs) { prefs.SetInt("achievementKey1", 1); }});
        // The wardrobe is reached here by the player's own route: play, lose, wait for the panel,
        // then tap its button. Each step needs the one before it, so a failure ends the test at
        // once.
        ASSERT_TRUE(g.PressPlayAndWaitForPiece());
        ASSERT_TRUE(g.LoseWithWrongPiece());
        ASSERT_TRUE(g.WaitForGameOverPanel());
        ASSERT_TRUE(g.TapElement("GameOverOutfitButton"));
        g.game().Step(30);
        ASSERT_NE(g.Profile(), nullptr);
        // The game over screen gives way while the wardrobe is open, and must come back only when
        // nothing was put on.
        EXPECT_FALSE(g.IsGameOverScreenShown());
        if (wear) {
            g.SwipeStrip(-200.0f);
            g.TapElement("BuyButton");
            // Wearing a costume loads the main screen again, which takes a varying number of
            // frames. Waiting for both the background and a cleared game over flag avoids checking
            // the old screen.
            ASSERT_TRUE(g.RunUntil([&] { return g.rt().Find("Background") && !g.manager().gameOver; }, 10));
            g.game().Step(3);
            EXPECT_EQ(g.Profile(), nullptr);
            EXPECT_FALSE(g.IsGameOverScreenShown()) << "a fresh main menu";
            EXPECT_TRUE(g.rt().FindWithTag("MainMenu")->activeInHierarchy());
            EXPECT_EQ(g.prefs().GetString("costume1"), "Costumes/Idle/cos_sprout_idle");
        } else {
            g.TapElement("StoreBackButton");
            g.game().Step(2);
            EXPECT_EQ(g.Profile(), nullptr);
            EXPECT_TRUE(g.IsGameOverScreenShown());
            // Going back must not restart anything: the lost game is still over.
            EXPECT_TRUE(g.manager().gameOver);
        }
    }
}

// ---- Openers --------------------------------------------------------------------------------------------------------

TEST(WardrobeOpeners, TheThrowerAndTheOutfitButtonOpenTheWardrobeOnTheMenu) {
    WardrobeGame g;
    // The thrower stands in the world and not on the canvas, so its position goes through the
    // camera to become a point to touch.
    const engine::Vector3 at = engine::Camera::main(g.rt())->WorldToScreenPoint(g.screen().dino->transform().position());
    g.game().Tap({at.x, at.y});
    g.game().Step();
    ASSERT_NE(g.Profile(), nullptr) << "tapping the thrower";
    g.TapElement("StoreBackButton");
    g.game().Step(2);
    ASSERT_EQ(g.Profile(), nullptr);

    // The same handler opens and closes, depending on whether an overlay exists. It is called
    // directly here, so the second call does not depend on the button being reachable under the
    // overlay.
    g.screen().storeButtonPressed();
    g.game().Step();
    EXPECT_NE(g.Profile(), nullptr) << "the outfit button opens";
    g.screen().storeButtonPressed();
    g.game().Step();
    EXPECT_EQ(g.Profile(), nullptr) << "and closes";
}

// ---- Catalogues that are empty or missing ------------------------------------------------------------------------------

TEST(WardrobeDocuments, EmptyOrMissingDocumentsGiveAStripWithoutRecords) {
    // The game starts on the shipped content. The folder is exchanged before the wardrobe opens,
    // because that is when the documents are read.
    WardrobeGame g;
    // Pictures still come from the shipped content; only the documents are read from here.
    testsupport::TemporaryFolder folder;
    // Both streams are temporaries that close at the end of their statements, so the files are
    // complete before they are read. Worlds.json is left out to give the missing document.
    std::ofstream(folder.path() / "Costumes.json") << "[]";
    std::ofstream(folder.path() / "Powerups.json") << "not json";
    platform::ContentStore content(folder.path(), [](std::function<void()> callback) { callback(); });
    // Remembers the shipped store when it is created, so it must come before the assignment below.
    // Being declared last, it is destroyed first and puts the pointer back while the temporary
    // store still exists, even if a check ends the test early.
    struct Swap {
        platform::ContentStore* shipped = platform::PlatformServices::Current().content;
        ~Swap() { platform::PlatformServices::Current().content = shipped; }
    } swap;
    platform::PlatformServices::Current().content = &content;

    CreateProfile& p = g.Open();
    // The default costume does not come from the document, so the strip is never empty in this
    // section.
    EXPECT_EQ(p.images.size(), 1u) << "only the default costume";
    EXPECT_EQ(g.Text("CostumeName"), "Executive");
    g.SwipeStrip(-200.0f);
    EXPECT_EQ(p.index, 1);
    for (const char* tab : {"WorldsTabButton", "PowerupsTabButton"}) {
        g.TapElement(tab);
        g.game().Step(5);
        EXPECT_TRUE(p.images.empty()) << tab;
        EXPECT_FALSE(g.Shown("BuyButton")) << tab;
        EXPECT_FALSE(g.Shown("BuyWithCoinsButton")) << tab;
        // With no items there is no centred record. The swipe and both handlers have to cope with
        // that and not index into an empty list.
        g.SwipeStrip(-200.0f);
        p.BuyWithCoinsPressed();
        p.useButtonPressed();
        g.game().Step();
    }
    // Using nothing must not close the overlay either.
    EXPECT_NE(g.Profile(), nullptr);
}

} // namespace
