// The power-ups that blast the pieces in play away: the multiplier, which then doubles the points,
// and the recycle chain, which then throws one colour for 12 s.
#include "bins/trash_can.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "flow/screen_setup.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "platform/storage/preference_store.h"
#include "powerups/power_up_type.h"
#include "powerups/recycle_chain.h"
#include "powerups/rushmore_faces.h"
#include "tests/powerups/power_up_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using poweruptest::PowerUpGame;

float Left() { return ConstVars::klvl2Position1; }

/// Catches one green piece in the green bin (front left in the three-colour modes) and returns its points.
int CatchOneGreen(PowerUpGame& g) {
    // The points are the difference in score over the catch, so points scored earlier don't
    // matter. The multiplier test calls this twice, expecting 2 while the doubling runs and 1
    // after it.
    GameManagerSingleton& gm = g.manager();
    const int before = gm.score;
    GarbageItem& piece = g.Lay(GarbageTypes::typeGreen, Left(), -2.0f);
    const engine::ObjectHandle handle = &piece.gameObject();
    g.TapField();
    // The handle turns false once the piece is destroyed, which ends the wait early. After 120
    // frames, two seconds at 60 frames a second, the wait gives up without failing the test; a
    // missed catch then shows in the returned points.
    g.game().RunUntil([&] { return !handle; }, 120);
    return gm.score - before;
}

TEST(Multiplier, BlastsThePiecesInPlayAwayForNothingThenDoublesThePointsForTwelveSeconds) {
    PowerUpGame g({.owned = {4}});
    ASSERT_TRUE(g.Play());
    g.ClearField();
    GameManagerSingleton& gm = g.manager();
    ScreenSetup& screen = g.main().screen();
    // A green piece over its bin, a red one over the wrong bin and a yellow one on its way to the
    // floor: each would score or end the game if it still counted.
    std::vector<GarbageItem*> pieces = {&g.Lay(GarbageTypes::typeGreen, Left(), -1.0f),
                                        &g.Lay(GarbageTypes::typeRed, Left(), -0.2f),
                                        &g.Lay(GarbageTypes::typeYellow, 0.0f, -2.0f)};
    // The raw pointers in pieces serve only while the objects exist. After the blasts the test
    // asks the handles instead, since these can tell that their object is gone.
    std::vector<engine::ObjectHandle> handles;
    for (GarbageItem* piece : pieces) handles.emplace_back(&piece->gameObject());

    g.UsePowerUp(PowerUpType::multiplier);
    // The frame of the tap is the zero point for the later waits, so the time spent on the blasts
    // and on catching a piece counts towards the twelve seconds.
    const long tapped = g.rt().time().frameCount;
    // Steps up to a moment measured from the tap, not from the call: 11.8 s means about 708 frames
    // after the tap, however many have already run. If that moment has passed, it returns without
    // a step.
    auto untilSecondsAfterTap = [&](float seconds) {
        while (g.rt().time().frameCount - tapped < static_cast<long>(seconds * 60.0f)) g.game().Step();
    };
    EXPECT_TRUE(gm.multplierPower);
    for (GarbageItem* piece : pieces) EXPECT_FALSE(piece->spriteRenderer->enabled) << "blasted at once";
    // The hidden pieces fall on through the bins and the floor while their blasts play.
    gm.gameSpeed = -8.0f;
    g.Seconds(0.7f);
    for (const auto& handle : handles) EXPECT_FALSE(handle) << "gone once the blasts have played";
    EXPECT_EQ(gm.score, 0);
    EXPECT_FALSE(gm.gameOver);
    // The fall speed set for the hidden pieces must not carry over to the piece that CatchOneGreen
    // lays next.
    gm.gameSpeed = 0.0f;

    for (TrashCan* bin : screen.LiveBins()) EXPECT_TRUE(bin->isMultiplierActive);
    EXPECT_TRUE(screen.shadowOverlay->activeSelf());
    EXPECT_EQ(CatchOneGreen(g), 2);
    untilSecondsAfterTap(11.8f);
    EXPECT_TRUE(screen.isMultiplierActive) << "still on just before 12 s";
    // The two waits bracket the end of the effect, 0.2 s to either side of 12 s, so a few frames
    // of difference don't fail the test.
    untilSecondsAfterTap(12.2f);
    EXPECT_FALSE(screen.isMultiplierActive);
    EXPECT_FALSE(screen.shadowOverlay->activeSelf());
    EXPECT_EQ(CatchOneGreen(g), 1);
}

// The world string goes into the preferences as the selected world; monument says whether the
// faces' object is expected to be active there.
struct WorldCase {
    const char* name;
    const char* world;
    bool monument;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const WorldCase& c, std::ostream* out) { *out << c.name; }

class RecycleChainLook : public ::testing::TestWithParam<WorldCase> {};

TEST_P(RecycleChainLook, ShowsTheChainSkyAndGreysTheMonumentForTwelveSeconds) {
    const WorldCase& c = GetParam();
    // The preferences must be written before the game boots, hence the callback. It may capture
    // the case by reference because GoogleTest keeps the parameter alive for the whole test.
    PowerUpGame g({.owned = {2}, .beforeBoot = [&c](platform::PreferenceStore& prefs) {
                       prefs.SetInt("worldkey1", 1); // the second world is bought
                       prefs.SetString(ConstVars::kSelectedWorldKey, c.world);
                   }});
    ASSERT_TRUE(g.Play());
    GameManagerSingleton& gm = g.manager();
    ScreenSetup& screen = g.main().screen();
    // In the world without the monument this object is expected to be inactive, so the lookup has
    // to include inactive objects; the pointer is used in both cases.
    auto* faces = g.rt().FindIncludingInactive("RushmoreFaces")->GetComponent<RushmoreFaces>();
    // Reads the colour afresh at each call, with the first face standing for all of them.
    auto faceColour = [faces] { return faces->presidents[0]->GetComponent<engine::SpriteRenderer>()->color; };

    g.UsePowerUp(PowerUpType::chain);
    EXPECT_TRUE(gm.chainPower);
    EXPECT_TRUE(gm.isRecycleChainActive);
    EXPECT_NE(g.rt().Find("RecycleChain"), nullptr) << "the opening flash";
    EXPECT_FALSE(screen.isRecycleBackground) << "the sky waits for the flash";

    // The flash object has to be gone and the sky in place by 1.3 s. Both are looked up by name,
    // so a renamed object would break these checks.
    g.Seconds(1.3f);
    EXPECT_EQ(g.rt().Find("RecycleChain"), nullptr);
    EXPECT_NE(g.rt().Find("RecycleChainSky"), nullptr);
    EXPECT_TRUE(screen.isRecycleBackground);
    EXPECT_EQ(faces->gameObject().activeSelf(), c.monument);
    if (c.monument) {
        EXPECT_EQ(faceColour(), RecycleChain::kFacesGrey);
    }

    // The 1.3 s already waited are taken off, which puts this check at 11.7 s after the tap. The
    // next wait of 0.5 s leads to 12.2 s, just past the end.
    g.Seconds(12.0f - 1.3f - 0.3f);
    EXPECT_TRUE(gm.isRecycleChainActive);
    g.Seconds(0.5f);
    EXPECT_FALSE(gm.isRecycleChainActive);
    EXPECT_FALSE(screen.isRecycleBackground);
    // Checked in both worlds: where the grey was not looked at, the faces must still be white at
    // the end.
    EXPECT_EQ(faceColour(), engine::Color::White());
}

INSTANTIATE_TEST_SUITE_P(Worlds, RecycleChainLook,
                         ::testing::Values(WorldCase{"WithTheMonument", "Worlds/world1", true},
                                           WorldCase{"WithoutTheMonument", "Worlds/world2", false}),
                         [](const ::testing::TestParamInfo<WorldCase>& param) { return std::string(param.param.name); });

// Width and height are in pixels and go to the game's options, so each case runs on a screen of
// another aspect ratio.
struct ScreenShape {
    const char* name;
    int width;
    int height;
};

void PrintTo(const ScreenShape& c, std::ostream* out) { *out << c.name; }

class RecycleChainOpening : public ::testing::TestWithParam<ScreenShape> {};

// Only the tint is stretched to the screen; the sign, its arcs and its leaves keep their shape.
TEST_P(RecycleChainOpening, StretchesOnlyItsTintAndKeepsTheSignRound) {
    const ScreenShape& c = GetParam();
    PowerUpGame g({.owned = {2}, .width = c.width, .height = c.height});
    ASSERT_TRUE(g.Play());
    g.UsePowerUp(PowerUpType::chain);
    g.game().Step();
    engine::GameObject* opening = g.rt().Find("RecycleChain");
    ASSERT_NE(opening, nullptr);
    const engine::Camera& camera = *engine::Camera::main(g.rt());
    // The camera gives half extents, so both are doubled to get the full width and height of the
    // view in world units.
    const engine::Vector2 view{2.0f * camera.halfWidth(), 2.0f * camera.orthographicSize};

    // Without this flag the loop would also pass if the opening had no sign at all.
    bool signSeen = false;
    for (engine::SpriteRenderer* picture : opening->GetComponentsInChildren<engine::SpriteRenderer>()) {
        const engine::Vector2 scale = picture->transform().lossyScale();
        const engine::Vector2 drawn = picture->WorldSize();
        if (picture->sprite.path == "Powerups/chain_tint") {
            EXPECT_NEAR(drawn.x, view.x, 1e-3f);
            EXPECT_NEAR(drawn.y, view.y, 1e-3f);
            continue;
        }
        // The scale is taken through all parents, so a stretch anywhere above the picture shows
        // here as a ratio other than 1.
        EXPECT_NEAR(scale.x / scale.y, 1.0f, 1e-4f) << picture->sprite.path << " is squashed";
        if (picture->sprite.path == "Powerups/chain_sign") {
            signSeen = true;
            // As wide as the view on a phone, and never past its top and bottom.
            const engine::Vector2 own = picture->sprite.worldSize();
            // The sign takes the largest size that fits the view in its own proportions. In a view
            // 6 wide and 8 high, a sign twice as high as wide would be min(6, 8 * 0.5) = 4 wide
            // and would fill the height.
            EXPECT_NEAR(drawn.x, std::min(view.x, view.y * own.x / own.y), 1e-3f);
            EXPECT_LE(drawn.y, view.y + 1e-3f);
        }
    }
    EXPECT_TRUE(signSeen);
}

INSTANTIATE_TEST_SUITE_P(Screens, RecycleChainOpening,
                         ::testing::Values(ScreenShape{"Phone", 1080, 1920}, ScreenShape{"LongPhone", 1080, 2340},
                                           ScreenShape{"Tablet", 1536, 2048}),
                         [](const ::testing::TestParamInfo<ScreenShape>& param) { return std::string(param.param.name); });

// The colours are indices that start at 1, as GarbageTags::ForIndex takes them, while
// randomGarbageType starts at 0.
struct ColourCase {
    const char* name;
    int level;
    std::set<int> colours;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class RecycleChainColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(RecycleChainColour, IsDrawnForEachChainAmongTheModesColoursAndEveryThrowHasIt) {
    const ColourCase& c = GetParam();
    PowerUpGame g({.owned = {2}, .beforeBoot = [&c](platform::PreferenceStore& prefs) {
                       prefs.SetInt(ConstVars::kLevelPlayed, c.level);
                       prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
                   }});
    ASSERT_TRUE(g.Play());
    GameManagerSingleton& gm = g.manager();
    // Confirms that the saved mode was taken over; otherwise the set of colours would be compared
    // for the wrong mode.
    ASSERT_EQ(gm.level, c.level);
    std::set<int> drawn;
    // Sixty draws make it very unlikely that a colour is missed by chance: with four equally
    // likely colours, a given one stays out with a probability of 0.75 to the power of 60, about 3
    // in 100 million.
    for (int chain = 0; chain < 60; ++chain) {
        gm.AcivateRecycleChain();
        drawn.insert(gm.randomGarbageType + 1);
    }
    EXPECT_EQ(drawn, c.colours);

    // The thrower throws on through a chain: each new piece has the chain's colour.
    g.UsePowerUp(PowerUpType::chain);
    // Read only after the power-up is used, because starting a chain can draw a new colour.
    const std::string chainTag = GarbageTags::ForIndex(gm.randomGarbageType + 1);
    std::set<const GarbageItem*> thrown;
    // Eight seconds stay within the twelve of the chain. The loop also stops at a game over, since
    // nobody catches the pieces here.
    for (int frame = 0; frame < 8 * 60 && !gm.gameOver; ++frame) {
        g.game().Step();
        for (const auto& handle : gm.garbageItemsHolder) {
            const GarbageItem* piece = handle.get();
            // Leaves out pieces that are gone, about to be destroyed or hidden. Those blasted at
            // the start of the chain were thrown before it and may have any colour.
            if (!piece || piece->gameObject().destroyRequested() || !piece->spriteRenderer->enabled) continue;
            // The insertion succeeds only the first time a piece is seen, so its tag is checked
            // once and not in every frame.
            if (thrown.insert(piece).second) {
                EXPECT_EQ(piece->gameObject().tag, chainTag);
            }
        }
    }
    // Guards against an empty pass: with no new pieces, the tag check above would never have run.
    EXPECT_GE(thrown.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Modes, RecycleChainColour,
                         ::testing::Values(ColourCase{"BasicNeverBlue", 1, {1, 2, 3}},
                                           ColourCase{"ProAllFour", 2, {1, 2, 3, 4}}),
                         [](const ::testing::TestParamInfo<ColourCase>& param) { return std::string(param.param.name); });

TEST(RecycleChainColour, ABlueChainRunningIntoAThreeColourGameTakesAnotherColour) {
    PowerUpGame g({.owned = {2}, .beforeBoot = [](platform::PreferenceStore& prefs) {
                       prefs.SetInt(ConstVars::kLevelPlayed, 2);
                       prefs.SetInt(ConstVars::kLevel2Unlocked, 1);
                   }});
    ASSERT_TRUE(g.Play());
    GameManagerSingleton& gm = g.manager();
    gm.AcivateRecycleChain();
    // Forces blue, index 4 once 1 is added, so that the test doesn't depend on the draw just made.
    gm.randomGarbageType = 3;
    ASSERT_TRUE(g.main().LoseWithWrongPiece());
    ASSERT_TRUE(g.main().WaitForGameOverPanel());
    ASSERT_TRUE(g.main().TapElement("LeftArrow")); // pro to basic
    ASSERT_TRUE(g.main().TapElement("RetryButton"));
    // The new game must be in basic with the chain still running; without both, the colour checks
    // below would prove nothing.
    ASSERT_EQ(gm.level, 1);
    ASSERT_TRUE(gm.isRecycleChainActive) << "a chain runs on into the next game";
    EXPECT_LT(gm.randomGarbageType + 1, GarbageTypes::typeBlue);
    // The stored colour alone doesn't show what is thrown, so a piece that really came down is
    // checked too.
    ASSERT_TRUE(g.main().WaitForLandedPiece());
    EXPECT_NE(g.main().LowestLandedPiece()->gameObject().tag, GarbageTags::kBlue);
}

} // namespace
