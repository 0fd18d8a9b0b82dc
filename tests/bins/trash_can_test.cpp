/*
 * Plays pieces into the bins and checks what a catch, a combo or a wrong piece does to the score,
 * coins, popups, shields, flames and tutorial. Most tests place pieces with Piece or Stack, send
 * them down with a tap, and then read the game manager, the bin and the calls recorded by the play
 * field. Combo state lives in two places: the manager holds the combo being formed, while the bin
 * holds its running countdown and multiplier. Several tests therefore look at both, and at what a
 * second combo does while the first is still counting down. The rest cover how the bins look in
 * each slot and on different screen shapes.
 */
#include "bins/shield_particles.h"
#include "bins/trash_can.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "hud/hud_prefab.h"
#include "platform/services/device_services.h"
#include "platform/services/platform_services.h"
#include "platform/storage/preference_store.h"
#include "tests/bins/bin_play_field.h"

#include <gtest/gtest.h>

namespace {

using bintest::BinPlayField;

// These values serve as the colour argument of Piece and Stack, which use it as an index into the
// manager's templates.
constexpr int kGreen = GarbageTypes::typeGreen;
constexpr int kRed = GarbageTypes::typeRed;
constexpr int kYellow = GarbageTypes::typeYellow;

// The columns of the two front slots. Before any switch, bin 1, green, stands on the left and bin
// 2, red, on the right.
float Left() { return ConstVars::klvl2Position1; }
float Right() { return ConstVars::klvl2Position2; }

// Reads the score the player sees, so a test can tell a wrong count from a HUD that was not
// refreshed. The HUD must already be on the screen.
std::string ScoreText(BinPlayField& f) {
    return f.rt().Find("ScoreText")->GetComponentInChildren<engine::UIText>(true)->text;
}

class GoodCatchTest : public ::testing::TestWithParam<bool> {};

// A "+" popup belongs to combos, so a single catch must show none even when it is worth two
// points. With the multiplier on, an "X2" popup appears instead. A single catch must not start a
// countdown either.
TEST_P(GoodCatchTest, ASinglePieceScoresOneOrTwoWithTheMultiplierAndShowsNoPlusPopup) {
    const bool multiplier = GetParam();
    BinPlayField f;
    if (multiplier) {
        // All four bins get the multiplier, as it applies to the whole row rather than to the
        // catching bin alone.
        for (int n = 1; n <= 4; ++n) f.bin(n).ActivateMultiplier(true);
    }
    f.Piece(kGreen, Left(), -1.0f);
    f.SendDown();
    EXPECT_EQ(f.manager().score, multiplier ? 2 : 1);
    EXPECT_EQ(ScoreText(f), multiplier ? "2" : "1");
    EXPECT_EQ(f.Popups(kComboBonusPrefab, "+"), 0);
    EXPECT_EQ(f.Popups(kComboBonusPrefab, "X2"), multiplier ? 1 : 0);
    EXPECT_FALSE(f.bin(1).initCountdown);
    EXPECT_TRUE(f.field().gameOvers.empty());
}

INSTANTIATE_TEST_SUITE_P(Multiplier, GoodCatchTest, ::testing::Bool());

// The pieces are sent down one at a time so that they form no combo, which leaves the score at 1 +
// 1 = 2.
TEST(GoodCatch, CountsTheWasteCodesOfEveryCaughtPieceForTheChallenges) {
    BinPlayField f;
    GarbageItem& bottle = f.Piece(kGreen, Left(), -1.0f);
    // The codes are set after the piece is made, replacing whatever its template gave it. Category
    // 3 counts as glass and name 6 as a glass bottle.
    bottle.wasteCategory = 3;
    bottle.wasteName = 6;
    f.SendDown();
    GarbageItem& nameless = f.Piece(kRed, Right(), -1.0f);
    nameless.wasteCategory = 0;
    // A name of -1 must count for no named kind, while category 0 still counts as organic. The sum
    // of the name counters below therefore stays at the bottle's 1.
    nameless.wasteName = -1;
    f.SendDown();
    const GameManagerSingleton& gm = f.manager();
    EXPECT_EQ(gm.glassCounter, 1);
    EXPECT_EQ(gm.organicCounter, 1);
    EXPECT_EQ(gm.glassBottleCounter, 1);
    EXPECT_EQ(gm.fruitCounter + gm.eggCounter + gm.pizzaCounter + gm.glassBottleCounter, 1);
    EXPECT_EQ(gm.score, 2);
}

// Each of the three pieces scores the combo's size, so the total is 3 x 3 = 9.
TEST(ComboCountdown, AThreeComboScoresNineStartsAThreeSecondCountdownWithExplosionThenFlame) {
    BinPlayField f;
    TrashCan& red = f.bin(2);
    f.Stack(kRed, Right(), 3);
    f.TapField();
    // Stops at the first arrival, because the burst is visible only for a short time and SendDown
    // might run past it.
    ASSERT_TRUE(f.game().RunUntil([&] { return red.initCountdown; }, 60));
    EXPECT_TRUE(red.comboExplosionHolder->activeSelf());
    EXPECT_FALSE(red.comboAnimationHolder->activeSelf());
    // Lets the rest of the stack fall in before the score is read; at the first arrival it would
    // still be incomplete.
    f.game().RunUntil([&] { return f.manager().garbageItemsHolder.empty(); }, 60);
    EXPECT_EQ(f.manager().score, 9);
    EXPECT_EQ(f.Popups(kComboBonusPrefab, "+3"), 1);
    EXPECT_TRUE(red.addTimer);

    // The burst hands over to the flame of the bin's colour.
    f.Seconds(0.6f);
    EXPECT_FALSE(red.comboExplosionHolder->activeSelf());
    EXPECT_TRUE(red.comboAnimationHolder->activeSelf());

    // The countdown runs 3 s from the arrival, then the flame goes and the next one is shorter.
    f.Seconds(2.0f);
    // About 2.6 s after the last catch the countdown is still on; half a second later, at 3.1 s,
    // it must be over.
    EXPECT_TRUE(red.initCountdown);
    f.Seconds(0.5f);
    EXPECT_FALSE(red.initCountdown);
    EXPECT_FALSE(red.comboAnimationHolder->activeSelf());
    // When the countdown ends, the bin is made ready for the next combo: a shorter timer and a
    // multiplier of 1.
    EXPECT_FLOAT_EQ(red.timer, TrashCan::kLaterCountdown);
    EXPECT_EQ(red.scoreMultiplier, 1);
}

// A single piece caught during the countdown is worth the combo's 3, so the score goes from 9 to
// 12.
TEST(ComboCountdown, LaterCatchesInTheCountdownScoreTheCombosValueAndAddASecond) {
    BinPlayField f;
    TrashCan& red = f.bin(2);
    f.Stack(kRed, Right(), 3);
    f.SendDown();
    ASSERT_EQ(f.manager().score, 9);
    const float before = red.timer;
    f.Piece(kRed, Right(), -2.0f);
    f.SendDown();
    EXPECT_EQ(f.manager().score, 12);
    // The catch adds a second, but the fall uses up part of it, so the test asks only for a gain
    // of more than half a second.
    EXPECT_GT(red.timer, before + 0.5f);
    EXPECT_EQ(f.Popups(kComboBonusPrefab, "+3"), 2);
    // Past the combo's countdown, a catch scores one again.
    f.Seconds(4.5f);
    ASSERT_FALSE(red.initCountdown);
    f.Piece(kRed, Right(), -2.0f);
    f.SendDown();
    EXPECT_EQ(f.manager().score, 13);
}

// The second combo arrives while the first still counts down. It is added to the two-combo total
// but pays no coins, and its pieces score 3 each: 9 + 2 x 3 = 15.
TEST(ComboCountdown, AComboIntoARunningCountdownIsCountedButPaysNothing) {
    BinPlayField f;
    f.Stack(kRed, Right(), 3);
    f.SendDown();
    ASSERT_EQ(f.manager().totalThreeCombo, 1);
    const int coins = f.Coins();
    f.Stack(kRed, Right(), 2);
    f.SendDown();
    EXPECT_EQ(f.manager().totalTwoCombo, 1);
    EXPECT_EQ(f.Coins(), coins);
    // Each of the two scores the running combo's 3; no new countdown started.
    EXPECT_EQ(f.manager().score, 15);
    EXPECT_EQ(f.bin(2).totalCombo, 0);
}

class AfterAComboIntoARunningCountdown : public ::testing::TestWithParam<bool> {};

// The running bin pays the combo from its own state; the game manager's must not outlive it.
TEST_P(AfterAComboIntoARunningCountdown, TheNextSinglePieceScoresOneAndSetsOffNoCombo) {
    // The piece either goes down by a tap or falls in by itself. The second way shows that the
    // result does not depend on anything a tap resets.
    const bool tapped = GetParam();
    BinPlayField f;
    GameManagerSingleton& gm = f.manager();
    f.Stack(kRed, Right(), 3);
    f.SendDown();
    f.Stack(kRed, Right(), 2);
    f.SendDown();
    ASSERT_TRUE(f.bin(2).initCountdown);
    // The bin's countdown is still running here, yet the manager must already be back to no combo.
    // Values left over would be applied to the next single piece in another bin.
    EXPECT_EQ(gm.totalCombo, 0);
    EXPECT_EQ(gm.scoreMultiplier, 1);

    // The following checks compare with these values, since the two red combos have already
    // changed all of them.
    const int score = gm.score;
    const int twoCombos = gm.totalTwoCombo;
    const int coins = f.Coins();
    GarbageItem& single = f.Piece(kGreen, Left(), -1.0f);
    // The piece is destroyed when it is caught, so the reference may not be used afterwards. The
    // handle turns false instead, and the wait below relies on that.
    const engine::ObjectHandle handle = &single.gameObject();
    if (tapped) {
        f.TapField();
    } else {
        // A negative speed moves pieces down.
        gm.gameSpeed = -8.0f; // it falls in by itself
    }
    ASSERT_TRUE(f.game().RunUntil([&] { return !handle; }, 120));
    EXPECT_EQ(gm.score - score, 1);
    EXPECT_FALSE(f.bin(1).initCountdown) << "no countdown";
    EXPECT_FALSE(f.bin(1).comboExplosionHolder->activeSelf()) << "no explosion";
    EXPECT_EQ(gm.totalTwoCombo, twoCombos);
    EXPECT_EQ(f.Coins(), coins);
}

INSTANTIATE_TEST_SUITE_P(SentDown, AfterAComboIntoARunningCountdown, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Tapped" : "Untapped"; });

// Runs eleven combos to see that the reward comes on the fifth and the tenth, not just once. Each
// combo scores 9, which makes 99 in all.
TEST(ComboCoins, BasicPaysTwoCoinsOnTheFifthAndTenthThreeComboOnly) {
    BinPlayField f;
    std::vector<int> paid;
    for (int combo = 1; combo <= 11; ++combo) {
        const int coins = f.Coins();
        f.Stack(kGreen, Left(), 3);
        f.SendDown();
        // Every combo lands in an idle bin.
        f.game().RunUntil([&] { return !f.bin(1).initCountdown; }, 400);
        paid.push_back(f.Coins() - coins);
    }
    const std::vector<int> expected{0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0};
    EXPECT_EQ(paid, expected);
    EXPECT_EQ(f.manager().totalThreeCombo, 11);
    EXPECT_EQ(f.manager().score, 99);
}

class ComboVibrationTest : public ::testing::TestWithParam<bool> {};

TEST_P(ComboVibrationTest, AComboArrivalBuzzesUnlessVibrationIsSwitchedOff) {
    const bool switchedOff = GetParam();
    BinPlayField f;
    // Despite its name, a true hasVibration silences the bin: the test expects a buzz only when
    // the flag is false.
    for (int n = 1; n <= 4; ++n) f.bin(n).hasVibration = switchedOff;
    auto* device = dynamic_cast<platform::NullDeviceServices*>(platform::PlatformServices::Current().device);
    // The count of vibrations exists only in the null device, so the test cannot go on with
    // another one.
    ASSERT_NE(device, nullptr);
    const int before = device->vibrations;
    f.Stack(kRed, Right(), 2);
    f.SendDown();
    // Only an increase is checked, as the number of buzzes per combo is not part of the rule.
    EXPECT_EQ(device->vibrations > before, !switchedOff);
}

INSTANTIATE_TEST_SUITE_P(VibrationOff, ComboVibrationTest, ::testing::Bool());

TEST(ComboCoins, TheCoinPopupComesHalfASecondLater) {
    BinPlayField f;
    // With four combos already on the books, the next one is the fifth, which is the first to pay
    // coins.
    f.manager().totalThreeCombo = 4;
    f.Stack(kGreen, Left(), 3);
    f.TapField();
    ASSERT_TRUE(f.game().RunUntil([&] { return f.bin(1).initCountdown; }, 60));
    EXPECT_EQ(f.Popups(kCoinBonusPrefab), 0);
    // The popup must still be missing after 0.4 s and be there after 0.6 s, which places it around
    // half a second after the arrival.
    f.Seconds(0.4f);
    EXPECT_EQ(f.Popups(kCoinBonusPrefab), 0);
    f.Seconds(0.2f);
    EXPECT_EQ(f.Popups(kCoinBonusPrefab, "+2"), 1);
}

// Every bin has a shield, so the test can also show that a wrong piece uses up only the shield of
// the bin it hits.
TEST(WrongPiece, AShieldTakesOneWrongPieceThenTheNextEndsTheGame) {
    BinPlayField f;
    for (int n = 1; n <= 4; ++n) f.bin(n).ActivateShield();
    f.Piece(kRed, Left(), -2.0f);
    f.TapField();
    ASSERT_TRUE(f.game().RunUntil([&] { return !f.bin(1).isShieldActive; }, 60));
    EXPECT_TRUE(f.field().gameOvers.empty());
    EXPECT_TRUE(f.bin(2).isShieldActive);
    EXPECT_TRUE(f.bin(3).isShieldActive);
    EXPECT_TRUE(f.bin(4).isShieldActive);
    // The bubble bursts and is gone once its animation has played.
    f.Seconds(1.0f);
    // The shield flag drops at once, but the bubble stays for its bursting animation, so its
    // object is checked a second later.
    EXPECT_FALSE(f.bin(1).shield->gameObject().activeSelf());
    EXPECT_TRUE(f.bin(2).shield->gameObject().activeSelf());

    // The first piece has to leave play before the second comes, or both might be judged together.
    f.game().RunUntil([&] { return f.manager().garbageItemsHolder.empty(); }, 60);
    f.Piece(kRed, Left(), -2.0f);
    f.SendDown();
    // Comparing the whole list demands exactly one game over, reported with the argument false.
    EXPECT_EQ(f.field().gameOvers, std::vector<bool>{false});
}

// The shield saves the game but not the combo: the manager's combo state must be empty afterwards,
// or the next catch would build on it.
TEST(WrongPiece, AShieldEndsTheComboBeingFormedAndExplodesEveryPieceInPlay) {
    BinPlayField f;
    f.bin(1).ActivateShield();
    f.Piece(kRed, Left(), -2.0f);
    // This piece waits in the middle, over neither front bin, so its disappearance comes from the
    // explosion and not from a catch.
    GarbageItem& waiting = f.Piece(kYellow, 0.0f, 2.0f);
    const engine::ObjectHandle waitingHandle = &waiting.gameObject();
    f.TapField();
    ASSERT_TRUE(f.game().RunUntil([&] { return !f.bin(1).isShieldActive; }, 60));
    EXPECT_EQ(f.manager().totalCombo, 0);
    EXPECT_EQ(f.manager().scoreMultiplier, 1);
    EXPECT_TRUE(f.manager().comboItems.empty());
    f.Seconds(1.5f);
    // The handle is false once the object has been destroyed; the check waits 1.5 s to let the
    // explosion finish.
    EXPECT_FALSE(waitingHandle);
}

// A body dropped into the green bin. The second tag is used only if garbage is true, since it
// belongs to the piece component.
struct BodyCase {
    const char* what;
    const char* tag;
    bool garbage;
    const char* secondTag;
    bool endsGame;
};

void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.what; }

class BodyInBinTest : public ::testing::TestWithParam<BodyCase> {};

// Neither the tag nor the piece component is enough alone: the game ends only for a garbage piece
// of the wrong colour without the coin tag. None of the bodies may score.
TEST_P(BodyInBinTest, OnlyAWrongGarbagePieceEndsTheGame) {
    const BodyCase body = GetParam();
    BinPlayField f;
    TrashCan& green = f.bin(1);
    // Into the middle of the bin's trigger box.
    const float boxY = green.gameObject().GetComponent<engine::BoxCollider2D>()->offset.y * green.transform().lossyScale().y;
    const engine::Vector3 mouth = green.transform().position() + engine::Vector3{0.0f, boxY, 0.0f};
    auto& object = f.rt().CreateObject(body.what);
    object.tag = body.tag;
    // The body starts six units up and lives through one frame there before it is moved into the
    // box. That way the bin sees it enter rather than being created inside.
    object.transform.SetPosition(mouth + engine::Vector3{0.0f, 6.0f, 0.0f});
    object.AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType::Kinematic;
    auto* box = object.AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {0.5f, 0.5f};
    if (body.garbage) object.AddComponent<GarbageItem>()->secondTag = body.secondTag;
    f.rt().WakePending();
    f.game().Step();
    object.transform.SetPosition(mouth);
    f.Seconds(0.5f);
    EXPECT_EQ(f.field().gameOvers.size(), body.endsGame ? 1u : 0u) << body.what;
    EXPECT_EQ(f.manager().score, 0);
}

// Three cases share the tag "GarbageType2" and differ only in the component or the second tag,
// which shows what each of them contributes.
INSTANTIATE_TEST_SUITE_P(Bodies, BodyInBinTest,
                         ::testing::Values(BodyCase{"wrong piece", "GarbageType2", true, "", true},
                                           BodyCase{"coin piece of another colour", "GarbageType2", true, "coin", false},
                                           BodyCase{"rain piece", "garbageRain", true, "", false},
                                           BodyCase{"floor", "floorCollider", false, "", false},
                                           BodyCase{"something that is no garbage", "GarbageType2", false, "", false}));

// The direction changes at every switch and only two frames pass between them, so the bins keep
// crossing each other. Their contacts must not be taken for wrong pieces.
TEST(WrongPiece, AnotherBinGlidingThroughNeverEndsTheGame) {
    BinPlayField f({.layout = BinPlayField::Layout::FourColours, .level = 2});
    for (int i = 0; i < 8; ++i) {
        f.field().switchCansButtonPressed(i % 2);
        f.game().Step(2);
    }
    f.Settle();
    EXPECT_TRUE(f.field().gameOvers.empty());
}

// Colour alone does not make a good catch; the bin must also stand in a front slot. A bin that has
// just left the front is judged by its new slot although it is still drawn on the way there.
TEST(WrongPiece, APieceOfTheRightColourInAHiddenSlotIsAWrongPiece) {
    BinPlayField f({.layout = BinPlayField::Layout::FourColours, .level = 2});
    // Turn the ring right: yellow comes to the front-left, green to the front-right.
    f.field().switchCansButtonPressed(1);
    f.game().Step();
    // Red now waits in the hidden-right slot, still gliding there, yet it is judged by its new slot.
    TrashCan& red = f.bin(2);
    ASSERT_EQ(red.columnNumber, ConstVars::klvl2Position4);
    // The piece starts right above the bin's present position and moves fast, because the bin is
    // still gliding and would otherwise slip out from under it.
    GarbageItem& piece = f.Piece(kRed, red.transform().position().x, red.transform().position().y + 1.6f);
    piece.isAccelerated = true;
    piece.speed = -25.0f;
    f.Seconds(0.5f);
    EXPECT_EQ(f.field().gameOvers, std::vector<bool>{false});
}

TEST(BinLook, TheMultiplierSignTakesTheColourOfTheBinAndBlueKeepsItsOwn) {
    BinPlayField f({.layout = BinPlayField::Layout::FourColours, .level = 2});
    // Listed in bin order: green, red, yellow and blue. The blue bin uses the plain sign, without
    // a colour in its name.
    const char* expected[] = {"Bins/multiplier_green", "Bins/multiplier_red", "Bins/multiplier_yellow", "Bins/multiplier"};
    for (int n = 1; n <= 4; ++n) {
        TrashCan& bin = f.bin(n);
        bin.ActivateMultiplier(true);
        EXPECT_TRUE(bin.multiplierSign->activeSelf());
        EXPECT_EQ(bin.multiplierSign->GetComponent<engine::SpriteRenderer>()->sprite.path, expected[n - 1]) << n;
        // Switching off has to clear both the visible sign and the flag behind it.
        bin.ActivateMultiplier(false);
        EXPECT_FALSE(bin.multiplierSign->activeSelf());
        EXPECT_FALSE(bin.isMultiplierActive);
    }
}

struct SignCase {
    const char* name;
    BinPlayField::Layout layout;
    int level;
};

void PrintTo(const SignCase& c, std::ostream* out) { *out << c.name; }

class HiddenBinSigns : public ::testing::TestWithParam<SignCase> {};

// A hidden bin's doubled points show as dimly as the bin itself, behind the front bins, or two
// signs would stand over one front bin on a long screen.
TEST_P(HiddenBinSigns, AreDimmedAndDrawnBehindTheFrontBinsWhereverTheRingTurns) {
    const SignCase& c = GetParam();
    BinPlayField f({.width = 1080, .height = 2340, .layout = c.layout, .level = c.level});
    for (int n = 1; n <= 4; ++n) f.bin(n).ActivateMultiplier(true);
    // The -1 is never passed to the ring; it stands for a first round that checks the look before
    // any turn. After it come two right switches and one left.
    for (const int direction : {-1, 1, 1, 0}) {
        if (direction >= 0) f.field().switchCansButtonPressed(direction);
        f.Settle();
        for (int n = 1; n <= 4; ++n) {
            TrashCan& bin = f.bin(n);
            // The expected look follows from the current slot, not from the bin's number, so it
            // must be worked out again after each turn.
            const bool front = TrashCan::IsFrontSlot(bin.columnNumber);
            const auto* sign = bin.multiplierSign->GetComponent<engine::SpriteRenderer>();
            EXPECT_TRUE(bin.multiplierSign->activeSelf());
            EXPECT_EQ(sign->color, front ? engine::Color::White() : TrashCan::kHiddenTint) << "bin " << n;
            // The sign has its own renderer, so its tint must be changed along with the bin's.
            EXPECT_EQ(sign->color, bin.gameObject().GetComponent<engine::SpriteRenderer>()->color) << "dimmed with its bin " << n;
            // Both sides are yes-or-no values: a sign lies in the hidden layer exactly when its
            // bin is not in front.
            EXPECT_EQ(sign->sortingLayerName == TrashCan::kHiddenLayer, !front) << "bin " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HiddenBinSigns,
                         ::testing::Values(SignCase{"ThreeColours", BinPlayField::Layout::ThreeColours, 1},
                                           SignCase{"FourColours", BinPlayField::Layout::FourColours, 2}),
                         [](const ::testing::TestParamInfo<SignCase>& param) { return std::string(param.param.name); });

// Both bins are hidden and shown again, but only red had a flame. Switching on every flame along
// with its bin would wrongly light the green one.
TEST(BinLook, ABinShownAgainBringsBackOnlyTheFlameItHad) {
    BinPlayField f;
    f.Stack(kRed, Right(), 2);
    f.SendDown();
    // Waits until the burst has handed over to the flame, so that there is a flame to bring back.
    f.Seconds(0.6f);
    TrashCan& red = f.bin(2);
    TrashCan& green = f.bin(1);
    ASSERT_TRUE(red.comboAnimationHolder->activeSelf());
    for (TrashCan* bin : {&red, &green}) bin->RemoveTrashCan(true);
    EXPECT_FALSE(red.gameObject().activeSelf());
    EXPECT_FALSE(red.comboAnimationHolder->activeSelf());
    for (TrashCan* bin : {&red, &green}) bin->RemoveTrashCan(false);
    EXPECT_TRUE(red.gameObject().activeSelf());
    EXPECT_TRUE(red.comboAnimationHolder->activeSelf());
    EXPECT_TRUE(green.gameObject().activeSelf());
    EXPECT_FALSE(green.comboAnimationHolder->activeSelf());
    EXPECT_FALSE(green.comboExplosionHolder->activeSelf());
}

// A screen size and whether the bins should stand lower on it.
struct ScreenCase {
    int width;
    int height;
    bool lowered;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class FirstFrameTest : public ::testing::TestWithParam<ScreenCase> {};

// The limit applies to width divided by height. 1080 by 1920 gives 0.5625 and stays as it is; 1080
// by 2340 gives 0.46 and 1000 by 1960 gives 0.51, so both are lowered. The last one lies close to
// the limit.
TEST_P(FirstFrameTest, BinsStandLowerWithALowerTriggerOnScreensBelowFiftyTwoHundredths) {
    const ScreenCase c = GetParam();
    BinPlayField f({.width = c.width, .height = c.height});
    f.game().Step();
    for (int n = 1; n <= 4; ++n) {
        TrashCan& bin = f.bin(n);
        // Lowered bins stand 0.1 units below the usual height.
        EXPECT_NEAR(bin.transform().position().y, ConstVars::yPos - (c.lowered ? 0.1f : 0.0f), 1e-5f);
        const float offset = bin.gameObject().GetComponent<engine::BoxCollider2D>()->offset.y;
        if (c.lowered) {
            EXPECT_FLOAT_EQ(offset, -2.4f);
        } else {
            EXPECT_NE(offset, -2.4f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstFrameTest,
                         ::testing::Values(ScreenCase{1080, 1920, false}, ScreenCase{1080, 2340, true},
                                           ScreenCase{1000, 1960, true}));

class FlameHeight : public ::testing::TestWithParam<ScreenCase> {};

// The flame and the burst stand where the glide puts them from the first frame on, whether or not
// the bins were lowered for a long screen.
TEST_P(FlameHeight, TheFlameAndTheBurstKeepTheirHeightOverTheBinBeforeAndAfterTheFirstGlide) {
    const ScreenCase c = GetParam();
    BinPlayField f({.width = c.width, .height = c.height});
    // The same check runs before and after a turn, so a height set at the start cannot differ from
    // the one the glide sets later.
    for (const bool turned : {false, true}) {
        if (turned) f.field().switchCansButtonPressed(1);
        f.game().Step();
        f.Settle();
        for (int n = 1; n <= 4; ++n) {
            TrashCan& bin = f.bin(n);
            const float y = bin.transform().position().y;
            // The two offsets work in opposite directions: the flame's is subtracted from the
            // bin's height, while the burst's is added.
            EXPECT_NEAR(bin.comboAnimationHolder->transform.position().y, y - bin.comboAnimOffset, 1e-5f)
                << "bin " << n << (turned ? " after a turn" : " before any turn");
            EXPECT_NEAR(bin.comboExplosionHolder->transform.position().y, y + bin.explosionAnimOffset, 1e-5f)
                << "bin " << n << (turned ? " after a turn" : " before any turn");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FlameHeight,
                         ::testing::Values(ScreenCase{1080, 1920, false}, ScreenCase{1080, 2340, true},
                                           ScreenCase{1000, 1960, true}));

// Goes through the three lessons in order: a green catch, a red combo and a yellow catch after a
// turn of the ring. The recorded stages grow from {2} to {2, 3} to {2, 3, 5}, so each lesson must
// report exactly once.
TEST(Tutorial, TheCatchesOfTheLessonsMoveTheTutorialOnAndTheLastEndsIt) {
    BinPlayField f({.tutorial = true});
    GameManagerSingleton& gm = f.manager();
    // Pieces the player has already swiped, past the tutorial's holds.
    auto swiped = [](GarbageItem& piece) {
        piece.tutoSwipe = true;
        piece.testGarbageCondition = false;
    };
    swiped(f.Piece(kGreen, Left(), -1.0f));
    f.SendDown();
    EXPECT_EQ(gm.tutoState, 1);
    EXPECT_EQ(f.field().tutorialStages, std::vector<int>{2});

    // The combo lesson ends with the first of its two red pieces.
    gm.tutoStateComboCounter = 2;
    gm.tutoStateTwoCombo = true;
    for (GarbageItem* piece : f.Stack(kRed, Right(), 2)) swiped(*piece);
    f.SendDown();
    EXPECT_EQ(gm.tutoState, 2);
    EXPECT_EQ(gm.tutoStateComboCounter, 0);
    EXPECT_FALSE(gm.tutoStateTwoCombo);
    // Two red pieces were caught but only one stage was added, so the second must not move the
    // tutorial on again.
    EXPECT_EQ(f.field().tutorialStages, (std::vector<int>{2, 3}));

    // Yellow starts in the hidden slots. One right switch brings it to front-left, where the next
    // piece falls.
    f.field().switchCansButtonPressed(1);
    f.Settle();
    swiped(f.Piece(kYellow, Left(), -1.0f));
    f.SendDown();
    EXPECT_FALSE(gm.isTuto);
    EXPECT_TRUE(gm.isGameAfterTuto);
    // The value 1 marks the tutorial as done in the stored preferences, so finishing it must last
    // beyond this game and not only clear isTuto.
    EXPECT_EQ(f.game().prefs().GetInt(ConstVars::tutoKey), 1);
    EXPECT_EQ(f.field().tutorialStages, (std::vector<int>{2, 3, 5}));
}

} // namespace
