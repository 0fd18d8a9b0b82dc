// The bomb: the pieces in play go one by one, lowest first, three points each.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "garbage/garbage_item.h"
#include "powerups/power_up_type.h"
#include "tests/powerups/power_up_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using poweruptest::PowerUpGame;

struct BombCase {
    const char* name;
    bool slowMotion;
    /// Real seconds between two pieces.
    float interval;
};

void PrintTo(const BombCase& c, std::ostream* out) { *out << c.name; }

class Bomb : public ::testing::TestWithParam<BombCase> {};

TEST_P(Bomb, TakesFivePiecesLowestFirstForThreePointsEach) {
    const BombCase& c = GetParam();
    PowerUpGame g({.owned = {1}});
    ASSERT_TRUE(g.Play());
    g.ClearField();
    GameManagerSingleton& gm = g.manager();
    gm.score = 7;
    if (c.slowMotion) gm.ActivateSlowmo();

    // Lowest first in the lists, as thrown pieces are; two of them wait in a side column.
    const float columns[] = {ConstVars::klvl2Position1, 0.0f, ConstVars::klvl2Position2, 0.0f, 0.0f};
    std::vector<engine::ObjectHandle> pieces;
    for (int i = 0; i < 5; ++i) {
        pieces.emplace_back(&g.Lay(1 + i % 3, columns[i], -2.0f + 1.1f * static_cast<float>(i)).gameObject());
    }

    const engine::Camera* camera = engine::Camera::main(g.rt());
    g.UsePowerUp(PowerUpType::bomb);
    EXPECT_TRUE(gm.bombPower);

    // Frame by frame from the tap: when each piece goes, and the score on the way.
    std::vector<int> goneAtFrame(pieces.size(), -1);
    std::vector<int> scoreWhenGone(pieces.size(), 0);
    bool shook = false;
    const int frames = static_cast<int>(5.0f * c.interval * 60.0f) + 30;
    for (int frame = 0; frame < frames; ++frame) {
        shook = shook || camera->transform().position().x != 0.0f;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (goneAtFrame[i] < 0 && !pieces[i]) {
                goneAtFrame[i] = frame;
                scoreWhenGone[i] = gm.score;
            }
        }
        g.game().Step();
    }

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_GE(goneAtFrame[i], 0) << "piece " << i << " is still there";
        if (i == 0) continue;
        EXPECT_GT(goneAtFrame[i], goneAtFrame[i - 1]) << "lowest first";
        EXPECT_NEAR((goneAtFrame[i] - goneAtFrame[i - 1]) / 60.0f, c.interval, 2.5f / 60.0f) << "piece " << i;
    }
    // The points come with each blast, the piece goes one wait later.
    EXPECT_EQ(scoreWhenGone.front(), 7 + 6);
    EXPECT_EQ(gm.score, 7 + 15);
    EXPECT_NEAR(goneAtFrame.back() / 60.0f, 5.0f * c.interval, 0.1f) << "all five in about five waits";
    EXPECT_FALSE(gm.isBombActive) << "taps send pieces down again";
    EXPECT_TRUE(shook) << "the camera shakes with the blasts";
    EXPECT_EQ(camera->transform().position().x, 0.0f) << "and comes back to rest";
    EXPECT_TRUE(gm.garbageItemsHolder.empty());
}

INSTANTIATE_TEST_SUITE_P(Clock, Bomb,
                         ::testing::Values(BombCase{"NormalTime", false, 0.3f}, BombCase{"SlowMotion", true, 0.6f}),
                         [](const ::testing::TestParamInfo<BombCase>& param) { return std::string(param.param.name); });

TEST(Bomb, AlsoTakesThePiecesThrownMeanwhileUntilItHasCaughtUp) {
    PowerUpGame g({.owned = {1}});
    ASSERT_TRUE(g.Play());
    GameManagerSingleton& gm = g.manager();
    // The thrower throws on; whatever is in play when the bomb goes off, and after, goes.
    g.UsePowerUp(PowerUpType::bomb);
    EXPECT_TRUE(gm.isBombActive);
    const int scoreBefore = gm.score;
    ASSERT_TRUE(g.game().RunUntil([&] { return !gm.isBombActive; }, 20 * 60));
    EXPECT_GE(gm.score - scoreBefore, 3);
    EXPECT_EQ((gm.score - scoreBefore) % 3, 0);
    EXPECT_FALSE(gm.gameOver);
}

} // namespace
