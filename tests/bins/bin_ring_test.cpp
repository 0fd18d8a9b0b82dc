/*
 * Checks how the ring of bins turns, both through direct switches and through swipes along the
 * bottom of the screen. The tests read columnNumber for the slot a bin belongs to and the
 * transform for where it is drawn; the two agree only once the glide is over, which is why most
 * tests call Settle first. In a right switch, direction 1, bins go from hidden-left to front-left,
 * front-right and hidden-right, then wrap round. The three-colour ring keeps its two hidden bins
 * alike, so a bin that wraps copies the look and shield of its twin.
 */
#include "bins/shield_particles.h"
#include "bins/trash_can.h"
#include "bins/trash_can_swiper.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "tests/bins/bin_play_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using bintest::BinPlayField;

/// The bin standing in a slot.
TrashCan* At(BinPlayField& f, float slot) {
    // Looks at the logical slot, not the drawn position, so it also works in mid-glide. Exact
    // float comparison holds as long as slots are set from the same constants. The result is null
    // when no bin claims the slot.
    for (int n = 1; n <= 4; ++n) {
        if (f.bin(n).columnNumber == slot) return &f.bin(n);
    }
    return nullptr;
}

// The two hidden bins must be twins, while the front bins differ from each other. Call it on a
// settled ring, because it also compares drawn positions with slots. The ASSERT leaves only this
// helper, so callers must look at HasFailure themselves.
void ExpectThreeColourInvariant(BinPlayField& f, const std::string& when) {
    TrashCan* hiddenLeft = At(f, ConstVars::klvl2Position3);
    TrashCan* hiddenRight = At(f, ConstVars::klvl2Position4);
    TrashCan* frontLeft = At(f, ConstVars::klvl2Position1);
    TrashCan* frontRight = At(f, ConstVars::klvl2Position2);
    ASSERT_TRUE(hiddenLeft && hiddenRight && frontLeft && frontRight) << when;
    EXPECT_EQ(hiddenLeft->gameObject().tag, hiddenRight->gameObject().tag) << when;
    EXPECT_EQ(hiddenLeft->trashCanType, hiddenRight->trashCanType) << when;
    EXPECT_NE(frontLeft->gameObject().tag, frontRight->gameObject().tag) << when;
    EXPECT_NE(frontLeft->gameObject().tag, hiddenLeft->gameObject().tag) << when;
    for (TrashCan* bin : {hiddenLeft, hiddenRight, frontLeft, frontRight}) {
        // Tag and type number must change together when a bin copies another: type 2 has to carry
        // the tag "GarbageType2".
        EXPECT_EQ(bin->gameObject().tag, "GarbageType" + std::to_string(bin->trashCanType)) << when;
        EXPECT_FLOAT_EQ(bin->transform().position().x, bin->columnNumber) << when;
    }
}

TEST(BinRing, ThreeColoursStayThreeThroughHundredsOfSeededSwitches) {
    BinPlayField f;
    // The fixed seed repeats the same directions and pauses on each run, so a failing switch
    // number can be reproduced.
    engine::Random chooser(20240611);
    for (int i = 0; i < 300; ++i) {
        const int direction = chooser.Range(0, 2);
        f.field().switchCansButtonPressed(direction);
        // Sometimes the next switch comes while the bins still glide.
        f.game().Step(chooser.Range(1, 10));
        // Settling after every switch would remove the overlapping glides this test is after, so
        // the check is made only now and then, and in any case after the last switch.
        if (chooser.Range(0, 3) == 0 || i == 299) {
            f.Settle();
            ExpectThreeColourInvariant(f, "after switch " + std::to_string(i));
            // Stops at the first broken switch; the following ones would only repeat the same
            // failure.
            if (HasFailure()) return;
        }
    }
}

// A right switch brings hidden-left to front-left, and a left switch brings hidden-right to
// front-right. Both hidden bins have the same colour, so reading the tag at hidden-left gives the
// expected one for either direction.
TEST(BinRing, EitherSwitchBringsTheThirdColourToTheFront) {
    for (int direction : {0, 1}) {
        BinPlayField f;
        const std::string hidden = At(f, ConstVars::klvl2Position3)->gameObject().tag;
        f.field().switchCansButtonPressed(direction);
        f.Settle();
        const float arrivedAt = direction == 1 ? ConstVars::klvl2Position1 : ConstVars::klvl2Position2;
        EXPECT_EQ(At(f, arrivedAt)->gameObject().tag, hidden) << direction;
    }
}

// Each switch moves a bin by one of four slots, so four switches must add up to no change in slot,
// position or tag.
TEST(BinRing, FourRightSwitchesBringEveryBinOfAFourColourGameHome) {
    BinPlayField f({.layout = BinPlayField::Layout::FourColours, .level = 2});
    std::array<float, 4> home{};
    std::array<std::string, 4> tags;
    for (int n = 1; n <= 4; ++n) {
        home[static_cast<std::size_t>(n - 1)] = f.bin(n).columnNumber;
        tags[static_cast<std::size_t>(n - 1)] = f.bin(n).gameObject().tag;
    }
    for (int i = 0; i < 4; ++i) {
        f.field().switchCansButtonPressed(1);
        // Only three frames pass between switches and the ring settles once at the end, so the
        // slots must come out right without each glide being waited for.
        f.game().Step(3);
    }
    f.Settle();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FLOAT_EQ(f.bin(n).columnNumber, home[static_cast<std::size_t>(n - 1)]);
        EXPECT_FLOAT_EQ(f.bin(n).transform().position().x, home[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(f.bin(n).gameObject().tag, tags[static_cast<std::size_t>(n - 1)]);
    }
}

TEST(BinRing, BinsGlideHalfAUnitAFrameAndOpenOrCloseForTheirNewSlot) {
    BinPlayField f({.layout = BinPlayField::Layout::FourColours, .level = 2});
    TrashCan& green = f.bin(1);
    TrashCan& yellow = f.bin(3);
    f.field().switchCansButtonPressed(1);
    f.game().Step();
    // Front-left to front-right glides; hidden-left to front-left glides too.
    EXPECT_FLOAT_EQ(green.transform().position().x, ConstVars::klvl2Position1 + TrashCan::kGlideStep);
    // Exactly one step is expected after one frame, so a bin must neither wait a frame nor jump.
    EXPECT_FLOAT_EQ(yellow.transform().position().x, ConstVars::klvl2Position3 + TrashCan::kGlideStep);
    // The front opens as soon as the bin is bound for a front slot, not on arrival.
    EXPECT_TRUE(yellow.frontDumpster->activeSelf());
    // The blue bin wraps from hidden-right to hidden-left behind the field in one jump.
    EXPECT_FLOAT_EQ(f.bin(4).transform().position().x, ConstVars::klvl2Position3);
    f.Settle();
    // Bin 2 has gone from front-right to hidden-right, so its front must be closed.
    EXPECT_FALSE(f.bin(2).frontDumpster->activeSelf());
}

struct ShieldCase {
    bool wrappingBinShielded;
    bool copiedBinShielded;
};

void PrintTo(const ShieldCase& c, std::ostream* out) {
    *out << "wrapping bin " << (c.wrappingBinShielded ? "shielded" : "bare") << ", copied bin "
         << (c.copiedBinShielded ? "shielded" : "bare");
}

class WrapShieldTest : public ::testing::TestWithParam<ShieldCase> {};

// The expected result depends on the copied bin alone: a shielded wrapping bin loses its shield to
// a bare twin, and a bare one gains it from a shielded twin. Both the flag and the visible bubble
// have to follow.
TEST_P(WrapShieldTest, AWrappingBinTakesOverTheShieldOfTheBinItCopies) {
    const ShieldCase c = GetParam();
    BinPlayField f;
    // A right switch wraps bin 4 (hidden-right) to hidden-left, where it copies bin 2, which has
    // just gone to hidden-right.
    if (c.wrappingBinShielded) f.bin(4).ActivateShield();
    if (c.copiedBinShielded) f.bin(2).ActivateShield();
    f.field().switchCansButtonPressed(1);
    f.Settle();
    EXPECT_EQ(f.bin(4).isShieldActive, c.copiedBinShielded);
    EXPECT_EQ(f.bin(4).shield->gameObject().activeSelf(), c.copiedBinShielded);
    EXPECT_EQ(f.bin(4).gameObject().tag, f.bin(2).gameObject().tag);
}

INSTANTIATE_TEST_SUITE_P(Shields, WrapShieldTest,
                         ::testing::Values(ShieldCase{true, false}, ShieldCase{false, true}, ShieldCase{true, true}));

// One horizontal swipe and the turn it should cause, counted in slots.
struct SwipeCase {
    const char* what;
    float startHeightShare; ///< of the screen height, from the bottom
    float dx;               ///< pixels
    int expectedSteps;      ///< +1 right, -1 left, 0 none
};

void PrintTo(const SwipeCase& c, std::ostream* out) { *out << c.what; }

class BinRowSwipeTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(BinRowSwipeTest, OnlyLongSwipesAlongTheBottomStripTurnTheRing) {
    const SwipeCase c = GetParam();
    BinPlayField f({.layout = BinPlayField::Layout::FourColours, .level = 2});
    const float height = static_cast<float>(f.game().height());
    // Turns the share into pixels from the bottom. On the 1920-pixel screen 0.150 gives 288 and
    // still counts, while 0.152 gives 291.84 and does not.
    const engine::Vector2 from{400.0f, c.startHeightShare * height};
    f.game().Swipe(from, from + engine::Vector2{c.dx, 0.0f});
    f.Settle();
    // Bin 1 starts at front-left, so one step right puts it at front-right, one step left at
    // hidden-left, and no step leaves it in place.
    const float expected = c.expectedSteps == 1    ? ConstVars::klvl2Position2
                           : c.expectedSteps == -1 ? ConstVars::klvl2Position3
                                                   : ConstVars::klvl2Position1;
    EXPECT_FLOAT_EQ(f.bin(1).columnNumber, expected) << c.what;
}

// The cases sit on both sides of each limit: 36 pixels turn the ring and 35 do not.
INSTANTIATE_TEST_SUITE_P(
    Swipes, BinRowSwipeTest,
    ::testing::Values(SwipeCase{"right along the strip", 0.05f, 120.0f, 1},
                      SwipeCase{"left along the strip", 0.05f, -120.0f, -1},
                      SwipeCase{"just long enough", 0.05f, 36.0f, 1},
                      SwipeCase{"35 pixels is too short", 0.05f, 35.0f, 0},
                      SwipeCase{"starting just inside the strip", 0.150f, 120.0f, 1},
                      SwipeCase{"starting above the strip", 0.152f, 120.0f, 0},
                      SwipeCase{"starting in the play field", 0.5f, -200.0f, 0}));

// All swipes start 50 pixels up, inside the strip, so only the pause or the tutorial can stop
// them. The last swipe goes right in the tutorial and does turn the ring, which shows that the
// left one was refused for its direction.
TEST(BinRowSwipe, PausedPlayAndLeftSwipesInTheTutorialTurnNothing) {
    BinPlayField f({.layout = BinPlayField::Layout::FourColours, .level = 2});
    const engine::Vector2 from{400.0f, 50.0f};
    f.field().paused = true;
    f.game().Swipe(from, from + engine::Vector2{150.0f, 0.0f});
    f.Settle();
    EXPECT_FLOAT_EQ(f.bin(1).columnNumber, ConstVars::klvl2Position1);

    f.field().paused = false;
    f.manager().isTuto = true;
    f.game().Swipe(from, from + engine::Vector2{-150.0f, 0.0f});
    f.Settle();
    EXPECT_FLOAT_EQ(f.bin(1).columnNumber, ConstVars::klvl2Position1);
    f.game().Swipe(from, from + engine::Vector2{150.0f, 0.0f});
    f.Settle();
    EXPECT_FLOAT_EQ(f.bin(1).columnNumber, ConstVars::klvl2Position2);
}

// 1080 by 2340 is a ratio of about 0.46. The scale shrinks to 0.85, and the strip's edge lies at
// 0.151 of the height, about 353 pixels.
TEST(BinRowSwipe, TheStripIsShrunkOnLongScreens) {
    BinPlayField narrow({.width = 1080, .height = 2340});
    auto* swiper = narrow.rt().FindComponent<TrashCanSwiper>();
    ASSERT_NE(swiper, nullptr);
    EXPECT_FLOAT_EQ(swiper->scaleRatio, 0.85f);
    EXPECT_FLOAT_EQ(swiper->screenOffset, 0.151f * 2340.0f);
}

} // namespace
