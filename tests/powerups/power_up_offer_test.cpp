// What is on offer: only owned power-ups fall, a pickup nobody taps is missed, and a tap on a
// pickup is the pickup's alone.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "powerups/power_up.h"
#include "powerups/power_up_type.h"
#include "tests/powerups/power_up_game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using poweruptest::PowerUpGame;

struct OwnedCase {
    const char* name;
    std::vector<int> storeNumbers;
    std::set<int> kinds;
};

// GoogleTest finds this by its name and argument types and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const OwnedCase& c, std::ostream* out) { *out << c.name; }

// Store numbers count from 1 and pickup kinds from 0, so the five numbers 1 to 5 stand against the
// kinds 0 to 4.
const OwnedCase kOwnedCases[] = {
    {"OnlySlowMotion", {5}, {PowerUpType::slowmo}},
    {"BombAndShields", {1, 3}, {PowerUpType::bomb, PowerUpType::heart}},
    {"AllFive", {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}},
};

class OwnedPowerUps : public ::testing::TestWithParam<OwnedCase> {};

// Checks the list the manager built from the store flags, then drops pickups one at a time and
// compares kind, place and picture of each with what is owned.
TEST_P(OwnedPowerUps, EveryPickupIsOfAnOwnedKindAndShowsIt) {
    const OwnedCase& c = GetParam();
    PowerUpGame g({.owned = c.storeNumbers});
    ASSERT_TRUE(g.Play());
    GameManagerSingleton& gm = g.manager();
    EXPECT_EQ(std::set<int>(gm.availablePowerUps.begin(), gm.availablePowerUps.end()), c.kinds);

    // Indexed by the pickup's kind, so the order here has to follow the numbers in PowerUpType.
    const std::string pictures[] = {"Powerups/pickup_bomb", "Powerups/pickup_chain", "Powerups/pickup_heart",
                                    "Powerups/pickup_multiplier", "Powerups/pickup_slowmo"};
    std::set<int> seen;
    // Forty drops give each of up to five kinds many chances to come up. The game's seed is the
    // fixed default, so the draw does not hang on the moment the test runs.
    for (int drop = 0; drop < 40; ++drop) {
        gm.CreatePowerUp();
        g.game().Step();
        PowerUp* pickup = g.Pickup();
        ASSERT_NE(pickup, nullptr);
        const engine::Vector3 at = pickup->transform().position();
        EXPECT_TRUE(at.x == -1.3f || at.x == 1.3f) << at.x;
        EXPECT_GT(at.y, 6.9f) << "drops in from above the view";
        // An assertion rather than an expectation, because the kind is used as an index into the
        // pictures on the next line.
        ASSERT_TRUE(c.kinds.count(pickup->randomPowerUp)) << pickup->randomPowerUp;
        EXPECT_EQ(pickup->spriteRenderer->sprite.path, pictures[pickup->randomPowerUp]);
        seen.insert(pickup->randomPowerUp);
        // The old pickup is destroyed and a frame stepped before the next drop, so that Pickup()
        // in the next round reads the new one.
        pickup->gameObject().Destroy();
        g.game().Step();
    }
    EXPECT_EQ(seen, c.kinds) << "every owned kind comes up";
}

INSTANTIATE_TEST_SUITE_P(Store, OwnedPowerUps, ::testing::ValuesIn(kOwnedCases),
                         [](const ::testing::TestParamInfo<OwnedCase>& param) { return std::string(param.param.name); });

struct LongPlayCase {
    const char* name;
    std::vector<int> storeNumbers;
    bool pickupsFall;
};

void PrintTo(const LongPlayCase& c, std::ostream* out) { *out << c.name; }

class TenMinutesOfPlay : public ::testing::TestWithParam<LongPlayCase> {};

// Plays 36000 frames, counting how often the drop window opens and how many pickups come of it.
// Counting the windows shows that a result of no pickups comes from owning nothing and not from a
// window that stayed shut.
TEST_P(TenMinutesOfPlay, DropPickupsOnlyWhenSomethingIsOwned) {
    const LongPlayCase& c = GetParam();
    PowerUpGame g({.owned = c.storeNumbers});
    ASSERT_TRUE(g.Play());
    // A game kept alive: nothing is thrown, so nothing can end it, and the window keeps turning.
    g.ClearField();
    GameManagerSingleton& gm = g.manager();
    int pickups = 0;
    int windows = 0;
    bool inWindow = false;
    engine::ObjectHandle last;
    // Ten minutes of 60 seconds at 60 frames each.
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        g.game().Step();
        ASSERT_FALSE(gm.gameOver);
        const bool open = gm.powerupSpawnDuration < GameManagerSingleton::kPowerUpWindowOpens;
        // Counts the change from shut to open, so a window that stays open for many frames adds
        // one.
        if (open && !inWindow) ++windows;
        inWindow = open;
        // The holder names the same pickup for as long as it falls. Comparing it with the last
        // handle counts each pickup once and not once a frame.
        if (gm.powerUpHolder && !(gm.powerUpHolder == last)) {
            ++pickups;
            last = gm.powerUpHolder;
        }
    }
    EXPECT_GE(windows, 9) << "the window opened all along";
    if (c.pickupsFall) {
        EXPECT_GE(pickups, 5);
    } else {
        EXPECT_EQ(pickups, 0);
        EXPECT_EQ(g.rt().Find("PowerUp"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Store, TenMinutesOfPlay,
                         ::testing::Values(LongPlayCase{"NothingOwned", {}, false}, LongPlayCase{"BombOwned", {1}, true}),
                         [](const ::testing::TestParamInfo<LongPlayCase>& param) { return std::string(param.param.name); });

TEST(Pickup, NobodyTapsItAndItIsGoneBelowMinusSeven) {
    PowerUpGame g({.owned = {4}});
    ASSERT_TRUE(g.Play());
    g.ClearField();
    GameManagerSingleton& gm = g.manager();
    PowerUp* pickup = g.DropPickup(PowerUpType::multiplier);
    ASSERT_NE(pickup, nullptr);
    // A handle turns false when its object is destroyed, where the raw pickup pointer would
    // dangle. The pointer is therefore not touched once the wait below begins.
    const engine::ObjectHandle handle = &pickup->gameObject();
    float lowestSeen = pickup->transform().position().y;
    ASSERT_TRUE(g.game().RunUntil(
        [&] {
            if (!handle) return true;
            // Kept on each frame the object still lives, so after the wait it holds the last
            // height before the pickup went. That height has to lie between -7.1 and -6.9.
            lowestSeen = handle->transform.position().y;
            return false;
        },
        10 * 60));
    EXPECT_LT(lowestSeen, -6.9f) << "it fell the whole field";
    EXPECT_GT(lowestSeen, -7.1f) << "and went as soon as it passed -7";
    EXPECT_FALSE(gm.powerUpHolder);
    EXPECT_FALSE(gm.multplierPower) << "a missed offer sets nothing off";
    EXPECT_FALSE(gm.isBombActive);
}

TEST(Pickup, ATapOnItSendsNoPieceDownAndSetsItOffOnce) {
    PowerUpGame g({.owned = {3}});
    ASSERT_TRUE(g.Play());
    g.ClearField();
    GameManagerSingleton& gm = g.manager();
    // Laid before the drop and with the falling speed at 0, so it is still waiting in its column
    // when the pickup is tapped. Had the tap reached the field as well, isAccelerated would show
    // it.
    GarbageItem& waiting = g.Lay(GarbageTypes::typeGreen, ConstVars::klvl2Position1, -1.0f);
    PowerUp* pickup = g.DropPickup(PowerUpType::heart);
    ASSERT_NE(pickup, nullptr);
    g.game().RunUntil([pickup] { return pickup->transform().position().y < 3.0f; }, 300);
    const engine::ObjectHandle handle = &pickup->gameObject();

    g.TapPickup(*pickup);
    EXPECT_TRUE(pickup->powerUpTapped);
    EXPECT_TRUE(gm.shieldPower);
    EXPECT_FALSE(waiting.isAccelerated) << "the tap was the pickup's";
    EXPECT_FALSE(pickup->spriteRenderer->sprite.valid()) << "the burst replaces the picture";
    // A second tap during the burst sets off nothing more.
    gm.shieldPower = false;
    // The flag was cleared just above, so a second activation would set it again and be seen.
    // Without that reset the check could not tell one activation from two.
    g.TapPickup(*pickup);
    EXPECT_FALSE(gm.shieldPower);

    // The burst ends with the pickup's removal. Sixty frames are one second, well over the 0.4 s
    // the burst takes.
    ASSERT_TRUE(g.game().RunUntil([&] { return !handle; }, 60));
    EXPECT_FALSE(gm.isBombActive) << "taps send pieces down again once the burst has played";
    // The counterpart of the earlier check: the same piece that ignored the tap on the pickup now
    // answers a tap on the field.
    g.TapField();
    EXPECT_TRUE(waiting.isAccelerated);
}

struct LowTapCase {
    const char* name;
    int storeNumber;
    int kind;
};

void PrintTo(const LowTapCase& c, std::ostream* out) { *out << c.name; }

class PickupTappedLow : public ::testing::TestWithParam<LowTapCase> {};

// Tapped this low, the pickup leaves the field before its 0.4 s burst has played.
TEST_P(PickupTappedLow, LeavesTapsSendingPiecesDownAgain) {
    const LowTapCase& c = GetParam();
    PowerUpGame g({.owned = {c.storeNumber}});
    ASSERT_TRUE(g.Play());
    g.ClearField();
    GameManagerSingleton& gm = g.manager();
    PowerUp* pickup = g.DropPickup(c.kind);
    ASSERT_NE(pickup, nullptr);
    const engine::ObjectHandle handle = &pickup->gameObject();
    // Pickups go at about -7, so a tap just under -6.3 leaves roughly 0.7 units to fall. Ten
    // seconds are allowed for getting down there.
    ASSERT_TRUE(g.game().RunUntil([pickup] { return pickup->transform().position().y < -6.3f; }, 10 * 60));
    g.TapPickup(*pickup);
    ASSERT_TRUE(pickup->powerUpTapped);
    ASSERT_TRUE(g.game().RunUntil([&] { return !handle; }, 2 * 60));
    // Half a second is 30 frames, more than the 24 of a 0.4 s burst, so the flag is read after the
    // burst's full time even if the pickup left sooner.
    g.Seconds(0.5f);

    EXPECT_FALSE(gm.isBombActive);
    // Laid only now, so the earlier tap on the pickup cannot have set it moving.
    GarbageItem& waiting = g.Lay(GarbageTypes::typeGreen, ConstVars::klvl2Position1, -1.0f);
    g.TapField();
    EXPECT_TRUE(waiting.isAccelerated) << "a tap sends the piece down";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PickupTappedLow,
                         ::testing::Values(LowTapCase{"Chain", 2, PowerUpType::chain},
                                           LowTapCase{"Shields", 3, PowerUpType::heart},
                                           LowTapCase{"Multiplier", 4, PowerUpType::multiplier},
                                           LowTapCase{"SlowMotion", 5, PowerUpType::slowmo}),
                         [](const ::testing::TestParamInfo<LowTapCase>& param) { return std::string(param.param.name); });

// Covers the third way a pickup can end, after the burst playing out and the fall below the field:
// the manager removes it while the burst is still running.
TEST(Pickup, TakenAwayDuringItsBurstItLeavesTapsSendingPiecesDown) {
    PowerUpGame g({.owned = {3}});
    ASSERT_TRUE(g.Play());
    g.ClearField();
    GameManagerSingleton& gm = g.manager();
    PowerUp* pickup = g.DropPickup(PowerUpType::heart);
    ASSERT_NE(pickup, nullptr);
    g.game().RunUntil([pickup] { return pickup->transform().position().y < 3.0f; }, 300);
    g.TapPickup(*pickup);
    ASSERT_TRUE(pickup->powerUpTapped);
    // The game over takes the pieces and the pickup away this way; a continue plays on from there.
    gm.RemoveGarbageFromList();
    g.game().Step(2);
    ASSERT_FALSE(gm.powerUpHolder);

    EXPECT_FALSE(gm.isBombActive);
    GarbageItem& waiting = g.Lay(GarbageTypes::typeGreen, ConstVars::klvl2Position1, -1.0f);
    g.TapField();
    EXPECT_TRUE(waiting.isAccelerated) << "a tap sends the piece down";
}

} // namespace
