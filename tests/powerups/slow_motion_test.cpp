// Slow motion: half-speed game time and music for ten real seconds, and its ends.
#include "core/game_manager_singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "flow/game_over_menu.h"
#include "powerups/power_up_type.h"
#include "services/sound_manager.h"
#include "tests/powerups/power_up_game.h"

#include <gtest/gtest.h>

namespace {

using poweruptest::PowerUpGame;

float MusicPitch() { return SoundManager::instance->musicSource->pitch; }

TEST(SlowMotion, LastsTenRealSecondsThenTheMusicComesBackGradually) {
    PowerUpGame g({.owned = {5}});
    ASSERT_TRUE(g.Play());
    g.ClearField();
    GameManagerSingleton& gm = g.manager();
    engine::Runtime& rt = g.rt();

    g.UsePowerUp(PowerUpType::slowmo);
    const long started = rt.time().frameCount;
    EXPECT_TRUE(gm.slowmoPower);
    EXPECT_TRUE(gm.isSlowmoActive);
    EXPECT_EQ(rt.time().timeScale, 0.5f);
    EXPECT_EQ(MusicPitch(), 0.5f);
    EXPECT_NE(rt.Find("SlowmoClock"), nullptr);

    g.Seconds(9.8f);
    EXPECT_TRUE(gm.isSlowmoActive);
    EXPECT_EQ(rt.time().timeScale, 0.5f) << "still slow at t + 9.8 s";
    ASSERT_TRUE(g.game().RunUntil([&] { return !gm.isSlowmoActive; }, 60));
    EXPECT_NEAR(static_cast<float>(rt.time().frameCount - started) / 60.0f, 10.0f, 0.1f);
    EXPECT_EQ(rt.time().timeScale, 1.0f);
    g.game().Step();
    EXPECT_EQ(rt.Find("SlowmoClock"), nullptr) << "the clock goes with it";

    // The music speeds up over some frames, never at once, and ends at exactly 1.
    const float first = MusicPitch();
    EXPECT_GT(first, 0.5f);
    EXPECT_LT(first, 0.6f);
    float previous = first;
    int frames = 0;
    while (MusicPitch() < 1.0f && frames < 60) {
        g.game().Step();
        EXPECT_GE(MusicPitch(), previous);
        previous = MusicPitch();
        ++frames;
    }
    g.game().Step();
    EXPECT_EQ(MusicPitch(), 1.0f);
    EXPECT_GE(frames, 20);
}

TEST(SlowMotion, AGameOverDuringItAndARetryBringBackNormalTimeAndMusicAtOnce) {
    PowerUpGame g({.owned = {5}});
    ASSERT_TRUE(g.Play());
    GameManagerSingleton& gm = g.manager();
    engine::Runtime& rt = g.rt();
    g.UsePowerUp(PowerUpType::slowmo);
    // Once the pickup's burst has played, a tap sends pieces down again.
    ASSERT_TRUE(g.game().RunUntil([&] { return !gm.isBombActive; }, 120));
    ASSERT_TRUE(g.main().LoseWithWrongPiece());
    // The panel makes its entrance at half speed too before the retry opens.
    ASSERT_TRUE(g.game().RunUntil([&] { return g.main().gameOver().hasFinishedDisplay; }, 300));
    // Slow motion runs on over the game-over screen until the retry.
    ASSERT_TRUE(gm.isSlowmoActive);
    EXPECT_EQ(rt.time().timeScale, 0.5f);
    EXPECT_EQ(MusicPitch(), 0.5f);

    ASSERT_TRUE(g.main().TapElement("RetryButton"));
    EXPECT_FALSE(gm.isSlowmoActive);
    EXPECT_EQ(rt.time().timeScale, 1.0f);
    EXPECT_EQ(MusicPitch(), 1.0f);
    EXPECT_EQ(rt.Find("SlowmoClock"), nullptr);
    g.Seconds(1.0f);
    EXPECT_EQ(rt.time().timeScale, 1.0f);
    EXPECT_EQ(MusicPitch(), 1.0f);
    EXPECT_FALSE(gm.gameOver);
}

} // namespace
