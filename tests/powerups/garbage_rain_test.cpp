// The garbage rain over the game-over screen: how much comes down, where it lands, and that a
// retry takes it away.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "garbage/garbage_item.h"
#include "platform/storage/preference_store.h"
#include "flow/screen_setup.h"
#include "services/rewarded_video_service.h"
#include "tests/flow/main_screen_game.h"
#include "tests/progression/reward_queue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using flowtest::MainScreenGame;

constexpr const char* kRainTag = "garbageRain";

/// A game of the main screen whose best score is out of reach, so that its game-over screen rains.
MainScreenGame::Options NoNewBest() {
    // The stored best score of 100000 lies far above the highest score these tests reach, 1000.
    return {.beforeBoot = [](platform::PreferenceStore& prefs) {
        prefs.SetInt(ConstVars::NumberedKey(ConstVars::kmaxScoreKey, 1), 100000);
    }};
}

/// Ends the game at the score and gets past the continue offer the way a player without a video does.
void EndGameAt(MainScreenGame& g, int score) {
    // Attaches in the constructor and detaches in the destructor, so the service is also taken
    // away when a failed ASSERT leaves the function early. The destructor body runs before the
    // member is destroyed, so no pointer to a dead service stays attached.
    struct NoVideoService {
        NoRewardedVideo none;
        NoVideoService() { RewardedVideoService::Attach(&none); }
        ~NoVideoService() { RewardedVideoService::Attach(nullptr); }
    } noVideo;
    ASSERT_TRUE(g.PressPlayAndWaitForPiece());
    ASSERT_TRUE(g.EndGameWithScore(score));
    g.game().Step();
    // Only a score above the minimum brings the continue offer; at or below it there is no button
    // to tap.
    if (score > ScreenSetup::minimumRetryScore) {
        ASSERT_TRUE(g.TapElement("VideoButton"));
    }
}

// Collects the pieces that exist at the moment of the call. The pointers don't outlive a retry, so
// call it again afterwards instead of keeping an old list.
std::vector<GarbageItem*> RainPieces(MainScreenGame& g) {
    std::vector<GarbageItem*> pieces;
    for (engine::GameObject* object : g.rt().FindAllWithTag(kRainTag)) pieces.push_back(object->GetComponent<GarbageItem>());
    return pieces;
}

struct RainCase {
    const char* name;
    int score;
    std::size_t pieces;
};

void PrintTo(const RainCase& c, std::ostream* out) { *out << c.name; }

class RainAmount : public ::testing::TestWithParam<RainCase> {};

// The expected count is 1 + max(0, 100 - score / 5). A score of 250 gives 1 + 100 - 50 = 51; from
// 500 on the second part is zero, so 1000 gives one piece just as 500 does.
TEST_P(RainAmount, IsOnePieceAndAHundredLessOnePerFivePoints) {
    const RainCase& c = GetParam();
    MainScreenGame g(NoNewBest());
    EndGameAt(g, c.score);
    EXPECT_EQ(RainPieces(g).size(), 1u) << "the first piece at once";
    // The longest rain, 100 further pieces at ten a second, takes 10 s; the two seconds on top
    // show that no more follow.
    g.game().Step(12 * 60);
    EXPECT_EQ(RainPieces(g).size(), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(Scores, RainAmount,
                         ::testing::Values(RainCase{"Zero", 0, 101}, RainCase{"OneHundred", 100, 81},
                                           RainCase{"TwoHundredFifty", 250, 51}, RainCase{"FiveHundred", 500, 1},
                                           RainCase{"AThousand", 1000, 1}),
                         [](const ::testing::TestParamInfo<RainCase>& param) { return std::string(param.param.name); });

TEST(GarbageRain, FallsAPieceEveryTenthOfASecond) {
    MainScreenGame g(NoNewBest());
    EndGameAt(g, 0);
    // One piece at once and ten more in 60 frames make 11; the tolerance of one allows for a piece
    // falling due right at the edge.
    g.game().Step(60);
    EXPECT_NEAR(static_cast<double>(RainPieces(g).size()), 11.0, 1.0);
}

TEST(GarbageRain, TheWholePileSleepsAFewSecondsAfterTheLastPieceLanded) {
    MainScreenGame g(NoNewBest());
    EndGameAt(g, 0); // 101 pieces in 10 s
    // The last piece is thrown after about 10 s, which leaves the pile some 4 s to land and
    // settle.
    g.game().Step(14 * 60);
    const std::vector<GarbageItem*> pieces = RainPieces(g);
    // Has to hold first, since an empty list would also give zero pieces awake.
    ASSERT_EQ(pieces.size(), 101u);
    int awake = 0;
    for (const GarbageItem* piece : pieces) awake += piece->rigidBody->IsSleeping() ? 0 : 1;
    EXPECT_EQ(awake, 0) << "a settled pile costs no solving and turns no sprite";
}

TEST(GarbageRain, PiecesComeToRestOnTheGroundAndARetryTakesThemAwayAndGivesTheFieldItsFloorBack) {
    MainScreenGame g(NoNewBest());
    EndGameAt(g, 400); // 21 pieces in 2 s
    EXPECT_EQ(g.rt().Find("FloorCollider"), nullptr) << "the floor trigger is off while it rains";
    // The rain ends after about 2 s, so the last piece has 3 s to come to rest.
    g.game().Step(5 * 60);

    const std::vector<GarbageItem*> pieces = RainPieces(g);
    ASSERT_EQ(pieces.size(), 21u);
    const engine::Camera* camera = engine::Camera::main(g.rt());
    constexpr float kGroundTop = -5.0f;
    constexpr float kRadius = 0.3f;
    for (const GarbageItem* piece : pieces) {
        const engine::Vector3 at = piece->transform().position();
        // The bounds are for the centre of a piece: at least -4.75, a radius above the ground less
        // 0.05 for slight sinking, and below -3.2, which leaves room for pieces lying on one
        // another.
        EXPECT_GT(at.y, kGroundTop + kRadius - 0.05f) << "on the ground, not through it";
        EXPECT_LT(at.y, kGroundTop + 6.0f * kRadius) << "down on the pile, not in the air";
        EXPECT_LT(std::fabs(at.x), camera->halfWidth()) << "in view";
        const engine::Vector2 v = piece->rigidBody->velocity();
        EXPECT_LT(std::hypot(v.x, v.y), 0.5f) << "at rest";
    }

    ASSERT_TRUE(g.WaitForGameOverPanel());
    // 400 points in basic open pro and win costumes; their popups go first.
    progressiontest::DismissRewardPopups(g.game());
    ASSERT_TRUE(g.TapElement("RetryButton"));
    g.game().Step();
    // Searches by tag again, because the pointers in pieces may refer to destroyed objects by now.
    EXPECT_TRUE(RainPieces(g).empty());
    EXPECT_EQ(g.rt().Find("RainGround"), nullptr);
    // This was null while it rained, so finding it again shows that the retry brought the floor
    // trigger back.
    EXPECT_NE(g.rt().Find("FloorCollider"), nullptr);
    EXPECT_NE(g.rt().Find("BoxCollider"), nullptr);
    EXPECT_TRUE(g.rt().Find("Dino")->GetComponent<engine::Collider>()->enabled);
}

} // namespace
