/*
 * Drives the sound service frame by frame and checks its fades, muting, effects, slow motion and
 * single instance. Each test calls Build first, then the service's own methods, steps frames and
 * reads clip, volume, pitch and play state from the two audio sources. Durations are measured in
 * game time or in counted frames, not by a wall clock, with a few frames of tolerance.
 */
#include "core/const_vars.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "services/sound_manager.h"
#include "services/sound_manager_prefab.h"
#include "tests/catalogue/isolated_services.h"
#include "tests/support/frame_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::IsolatedServices;
using testsupport::kFrame;

// Fills the clip with a constant 0.1, because the tests look at length and player state, not at
// the sound itself. The frame count is cut down to a whole number, and each frame takes kChannels
// floats.
SoundManager::Clip Tone(const std::string& name, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate);
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(frames * engine::AudioClip::kChannels, 0.1f));
}

/// The sound service as the first screen builds it, with short synthetic clips in place of the
/// content's, watched through the state of its two players.
class SoundManagerTest : public ::testing::Test {
protected:
    // The order matters. The mute preference is stored before the service is built, and the clips
    // are replaced once the instance exists but before the frame that runs Start, so that Start
    // already finds the synthetic ones.
    void Build(bool muted = false) {
        services.prefs.SetInt(ConstVars::kSoundPreference, muted ? 1 : 0);
        ASSERT_NE(BuildSoundManager(services.runtime), nullptr);
        services.runtime.WakePending();
        manager = SoundManager::instance;
        ASSERT_NE(manager, nullptr);
        manager->music = Tone("music", 8.0);
        manager->shopMenuMusic = Tone("shopMenuMusic", 8.0);
        manager->gameOverMusic = Tone("gameOverMusic", 8.0);
        manager->buttonSound = Tone("buttonSound", 0.3);
        manager->backButtonSound = Tone("backButtonSound", 0.3);
        services.Frame();  // Start
    }

    engine::AudioSource& musicPlayer() { return *manager->musicSource; }
    engine::AudioSource& efxPlayer() { return *manager->efxSource; }

    /// Game seconds until the condition holds, stepping real frames of 1/60 s.
    float GameSecondsUntil(const std::function<bool()>& condition, int maxFrames = 1200) {
        const double start = services.runtime.time().time;
        // The condition is tested before each frame, so one that already holds steps nothing and
        // gives 0 seconds. The limit of 1200 frames is 20 s at 1/60 s each; reaching it records a
        // failure but still returns the time passed.
        for (int i = 0; i < maxFrames && !condition(); ++i) services.Frame(kFrame);
        EXPECT_TRUE(condition()) << "not reached within " << maxFrames << " frames";
        return static_cast<float>(services.runtime.time().time - start);
    }

    IsolatedServices services;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, AFadeEmptiesTheOldTrackInHalfASecondAndFillsTheNewOneInTwoAndAHalf) {
    Build();
    manager->PlayMenuMusic();
    services.Frame();
    ASSERT_EQ(musicPlayer().volume, 1.0f);

    manager->ChangeMusicWithFade(SoundManager::gameplayMusic);
    // The change of clip marks the end of the fade-out. Half a second is 30 frames, and the
    // tolerance accepts about 28 to 32.
    const float fadeOut = GameSecondsUntil([&] { return musicPlayer().clip == manager->music; });
    EXPECT_NEAR(fadeOut, 0.5f, 2 * kFrame);
    EXPECT_TRUE(musicPlayer().isPlaying());
    // An even rise over 2.5 s adds about 0.007 a frame, so a volume below 0.05 shows that the new
    // track starts near silence.
    EXPECT_LT(musicPlayer().volume, 0.05f);

    const float fadeIn = GameSecondsUntil([&] { return musicPlayer().volume >= 1.0f; });
    EXPECT_NEAR(fadeIn, 2.5f, 2 * kFrame);
    services.Frame(kFrame);  // the rise overshoots by a step, then settles
    EXPECT_EQ(musicPlayer().volume, 1.0f);
    EXPECT_TRUE(musicPlayer().isPlaying());
}

struct ClockCase {
    const char* name;
    float timeScale;
    float realSecondsToEmpty;  // negative: never within the frames run
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

class SoundManagerFadeClock : public SoundManagerTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SoundManagerFadeClock, FadesRunOnGameTime) {
    Build();
    manager->PlayMenuMusic();
    services.runtime.time().timeScale = GetParam().timeScale;
    services.Frame(kFrame);  // the clock the fade starts on
    manager->ChangeMusicWithFade(SoundManager::gameplayMusic);
    int frames = 0;
    // Counts frames rather than game time. At time scale 0.5 the half second of game time takes
    // about 60 frames, or 1 s. With the clock stopped the loop runs to its limit of 120 frames,
    // twice the longest fade-out expected.
    while (frames < 120 && musicPlayer().clip != manager->music) {
        services.Frame(kFrame);
        ++frames;
    }
    if (GetParam().realSecondsToEmpty < 0) {
        // On a stopped clock the fade must make no progress, so neither the track nor its volume
        // may have changed.
        EXPECT_EQ(musicPlayer().clip, manager->shopMenuMusic);
        EXPECT_EQ(musicPlayer().volume, 1.0f);
    } else {
        EXPECT_NEAR(frames * kFrame, GetParam().realSecondsToEmpty, 2 * kFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, SoundManagerFadeClock,
                         ::testing::Values(ClockCase{"Play", 1.0f, 0.5f}, ClockCase{"SlowMotion", 0.5f, 1.0f},
                                           ClockCase{"Paused", 0.0f, -1.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SoundManagerTest, WhileMutedAFadeKeepsTheTrackAndEffectsStaySilent) {
    Build(/*muted=*/true);
    EXPECT_TRUE(manager->isMuted);
    EXPECT_EQ(musicPlayer().volume, 0.0f);
    EXPECT_EQ(efxPlayer().volume, 0.0f);

    manager->PlayMenuMusic();  // direct changes play regardless, at volume 0
    manager->ChangeMusicWithFade(SoundManager::gameplayMusic);
    manager->PlayButtonSound();
    // 240 frames are 4 s, longer than the 3 s of a whole fade, so a fade that had started would
    // have changed the clip by now.
    for (int i = 0; i < 240; ++i) services.Frame(kFrame);

    EXPECT_EQ(musicPlayer().clip, manager->shopMenuMusic);
    EXPECT_TRUE(musicPlayer().isPlaying());
    EXPECT_EQ(musicPlayer().volume, 0.0f);
    EXPECT_FALSE(efxPlayer().isPlaying());

    // The options screen unmutes: the menu music is heard until the next direct change of track.
    manager->isMuted = false;
    // The volumes are checked after this call, which must bring both players back to 1 and leave
    // the clip in place.
    manager->stopMusic();
    EXPECT_EQ(musicPlayer().volume, 1.0f);
    EXPECT_EQ(efxPlayer().volume, 1.0f);
    EXPECT_EQ(musicPlayer().clip, manager->shopMenuMusic);
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrameLeaveOnlyTheSecondPlaying) {
    Build();
    manager->PlayButtonSound();
    manager->PlayBackButtonSound();
    services.Frame();

    EXPECT_EQ(efxPlayer().clip, manager->backButtonSound);
    EXPECT_TRUE(efxPlayer().isPlaying());
    // The two effects share one player, so the second replaces the first. The mixer's count also
    // shows that no voice of the first is left over, and that no music is playing beside the
    // effect.
    EXPECT_EQ(services.runtime.System<engine::AudioSystem>().mixer().playingCount(), 1);
}

TEST_F(SoundManagerTest, SlowMotionHalvesTheMusicSpeedAndTheRestoreEndsAtExactlyOne) {
    Build();
    manager->PlayGameplayMusic();
    manager->MusicSpeed(0.5f);
    for (int i = 0; i < 60; ++i) services.Frame(kFrame);
    EXPECT_NEAR(musicPlayer().time(), 0.5f, 0.05f) << "a second of play should move the music on by half a second";

    manager->RestoreSlowmoMusic();
    int frames = 0;
    // Counts the frames the pitch needs to climb from 0.5 to 1. The accepted 24 to 26 frames are
    // about 0.40 to 0.43 s, and the limit of 60 makes a restore that never arrives fail instead of
    // looping forever.
    while (frames < 60 && musicPlayer().pitch < 1.0f) {
        services.Frame(kFrame);
        ++frames;
    }
    EXPECT_GE(frames, 24);
    EXPECT_LE(frames, 26);
    // The loop ends at any pitch of 1 or more, so one further frame is run before exactly 1 is
    // required.
    services.Frame(kFrame);
    EXPECT_EQ(musicPlayer().pitch, 1.0f);
}

TEST_F(SoundManagerTest, ANewSlowMotionDuringARestoreKeepsTheSlowSpeed) {
    Build();
    manager->PlayGameplayMusic();
    manager->MusicSpeed(0.5f);
    manager->RestoreSlowmoMusic();
    // Five frames are well short of the 24 or more that a full restore takes, so the second
    // slowdown arrives in the middle of it.
    for (int i = 0; i < 5; ++i) services.Frame(kFrame);
    manager->MusicSpeed(0.5f);
    // Long enough for a restore still running to bring the pitch back to 1, which the check below
    // would notice.
    for (int i = 0; i < 60; ++i) services.Frame(kFrame);
    EXPECT_EQ(musicPlayer().pitch, 0.5f);
}

TEST_F(SoundManagerTest, RandomizedEffectsStayWithinThePitchRange) {
    Build();
    // With no clips to choose from, the call must start nothing.
    manager->RandomizeSfx({});
    EXPECT_FALSE(efxPlayer().isPlaying());
    // Pitch and clip are picked at random, so the test repeats the draw and checks the bounds
    // instead of one fixed value.
    for (int i = 0; i < 20; ++i) {
        manager->RandomizeSfx({manager->buttonSound, manager->backButtonSound});
        EXPECT_GE(efxPlayer().pitch, manager->lowPitchRange);
        EXPECT_LE(efxPlayer().pitch, manager->highPitchRange);
        EXPECT_TRUE(efxPlayer().clip == manager->buttonSound || efxPlayer().clip == manager->backButtonSound);
        EXPECT_TRUE(efxPlayer().isPlaying());
    }
}

TEST_F(SoundManagerTest, ALaterCopyRemovesItselfAndTheFirstSurvivesScreenLoads) {
    Build();
    services.runtime.RegisterScreen("Next", 1, [](engine::Runtime&) {});
    // Builds a second service while the first is alive. The wake, the screen load and two frames
    // then give the copy time to be removed.
    ASSERT_NE(BuildSoundManager(services.runtime), nullptr);
    services.runtime.WakePending();
    services.runtime.LoadScreen("Next");
    services.Frame();
    services.Frame();

    EXPECT_EQ(SoundManager::instance, manager);
    int managers = 0;
    // Counts the service across all objects, because the instance pointer alone would not show a
    // copy still present in the scene.
    for (const auto& object : services.runtime.objects()) managers += object->GetComponent<SoundManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

} // namespace
