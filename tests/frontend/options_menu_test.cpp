// The options screen as a player uses it from the menu: the mode arrows and the locked modes, the
// sound and vibration switches, confirm, back and the device's back key.
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "frontend/options_menu.h"
#include "platform/storage/preference_store.h"
#include "services/sound_manager.h"
#include "tests/flow/main_screen_game.h"
#include "thrower/dino_controller.h"

#include <gtest/gtest.h>

namespace {

using flowtest::MainScreenGame;

/// The game at its menu with the options screen opened by the menu's settings button.
class OptionsScreen : public ::testing::Test {
protected:
    // The mode and the pro lock are written before the boot, so the options screen opens with them
    // as if left by an earlier game. The defaults are mode 1 with pro locked.
    explicit OptionsScreen(int level = 1, bool proUnlocked = false)
        : g({.beforeBoot = [level, proUnlocked](platform::PreferenceStore& prefs) {
              prefs.SetInt(ConstVars::kLevelPlayed, level);
              prefs.SetInt(ConstVars::kLevel2Unlocked, proUnlocked ? 1 : 0);
              // Once pro is open the menu asks for a rating; that popup has its own tests.
              prefs.SetInt(ConstVars::kRatePopupDismiss, 1);
          }}) {
        g.game().Step(30);
        EXPECT_TRUE(g.TapElement("SettingsButton"));
        g.game().Step(5);
    }

    // Null once the screen is gone or marked for destruction, so tests can ask right after a
    // button whether it has closed.
    OptionsMenu* Options() {
        engine::GameObject* o = g.rt().FindWithTag(OptionsMenu::kTag);
        return o && !o->destroyRequested() ? o->GetComponent<OptionsMenu>() : nullptr;
    }
    DinoController& Dino() { return *g.rt().Find("Dino")->GetComponent<DinoController>(); }
    // Dereferences Options(), so it may be called while the screen is open and not after confirm
    // or back.
    std::string Line() { return Options()->difficultyText->text; }
    void TapAndStep(const char* name) {
        ASSERT_TRUE(g.TapElement(name)) << name;
        g.game().Step(3);
    }

    MainScreenGame g;
};

TEST_F(OptionsScreen, ProLockedShowsWhatUnlocksItAndCannotBeConfirmed) {
    ASSERT_NE(Options(), nullptr);
    EXPECT_EQ(Line(), "Choose your difficulty");
    EXPECT_TRUE(Options()->difficultyIcon->activeSelf());

    TapAndStep("RightArrow");
    // The arrow changes the manager's mode at once, even to a locked one; the lock shows in the
    // red line and the missing icon.
    EXPECT_EQ(g.manager().level, 2);
    EXPECT_EQ(Line(), "Score 150 in Basic");
    EXPECT_EQ(Options()->difficultyText->color, OptionsMenu::kLockedRed);
    EXPECT_FALSE(Options()->difficultyIcon->activeSelf());
    EXPECT_EQ(Options()->levelText->text, "Pro");
    EXPECT_EQ(Options()->levelImage->spritePath(), "Options/mode_pro");

    TapAndStep("ConfirmButton");
    ASSERT_NE(Options(), nullptr) << "a locked mode is not confirmed";

    // Set to false by hand so that a true value afterwards can come only from closing the screen.
    Dino().canOpenCostumes = false;
    TapAndStep("OptionsBackButton");
    EXPECT_EQ(Options(), nullptr);
    EXPECT_EQ(g.manager().level, 2) << "back keeps the mode looked at";
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevelPlayed), 2);
    EXPECT_TRUE(Dino().canOpenCostumes) << "the thrower may open the wardrobe again";
}

// Steps from 1 to 2, 3 and 4. Each locked mode names the score and the mode that open it: 2 asks
// for points in Basic, 3 for points in Pro. Mode 4 is open, so the line returns to its normal text
// and colour and confirm closes the screen.
TEST_F(OptionsScreen, MasterLockedNamesProAndAnOpenModeConfirms) {
    TapAndStep("RightArrow");
    TapAndStep("RightArrow");
    EXPECT_EQ(Line(), "Score 100 in Pro");
    TapAndStep("RightArrow");
    EXPECT_EQ(g.manager().level, 4);
    EXPECT_EQ(Line(), "Choose your difficulty");
    EXPECT_EQ(Options()->difficultyText->color, OptionsMenu::kLineBlack);
    TapAndStep("ConfirmButton");
    EXPECT_EQ(Options(), nullptr);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevelPlayed), 4);
}

TEST_F(OptionsScreen, TheArrowsWrapRoundTheFourModes) {
    // Left from mode 1 wraps to 4, and right from 4 back to 1. The stored mode is checked after
    // both steps, because it is written with the arrow and not just on confirm.
    TapAndStep("LeftArrow");
    EXPECT_EQ(g.manager().level, 4);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevelPlayed), 4);
    EXPECT_EQ(Options()->levelText->text, "Apprentice");
    TapAndStep("RightArrow");
    EXPECT_EQ(g.manager().level, 1);
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kLevelPlayed), 1);
    EXPECT_EQ(Options()->levelImage->spritePath(), "Options/mode_basic");
    TapAndStep("LevelButton");
    EXPECT_EQ(g.manager().level, 2) << "the mode's picture steps forward too";
}

TEST_F(OptionsScreen, SoundOffThenOnStoresItAndTheVolumeFollows) {
    SoundManager* sound = SoundManager::instance;
    ASSERT_NE(sound, nullptr);
    TapAndStep("SoundButton");
    // The stored value means "off": 1 is muted and 0 is audible. Reading it the other way round
    // would silence a game whose setting is still 0.
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kSoundPreference), 1);
    EXPECT_TRUE(sound->isMuted);
    EXPECT_EQ(sound->musicSource->volume, 0.0f);
    EXPECT_EQ(Options()->soundImage->spritePath(), "Options/sound_off");
    TapAndStep("SoundButton");
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kSoundPreference), 0);
    EXPECT_FALSE(sound->isMuted);
    EXPECT_EQ(sound->musicSource->volume, 1.0f);
    EXPECT_EQ(Options()->soundImage->spritePath(), "Options/sound_on");
}

TEST_F(OptionsScreen, VibrationFlipsItsStoredSetting) {
    // Stored the same way round as the sound setting: 1 switches vibration off. The second tap has
    // to bring back both the value and the picture.
    TapAndStep("VibrationButton");
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kVibratePreference), 1);
    EXPECT_EQ(Options()->vibrationImage->spritePath(), "Options/vibration_off");
    TapAndStep("VibrationButton");
    EXPECT_EQ(g.prefs().GetInt(ConstVars::kVibratePreference), 0);
    EXPECT_EQ(Options()->vibrationImage->spritePath(), "Options/vibration_on");
}

TEST_F(OptionsScreen, TheBackKeyClosesItLikeItsBackButton) {
    // Cleared first, as with the back button, to show that the key also gives the thrower its
    // permission back and does not merely remove the screen.
    Dino().canOpenCostumes = false;
    g.game().Back();
    g.game().Step(2);
    EXPECT_EQ(Options(), nullptr);
    EXPECT_TRUE(Dino().canOpenCostumes);
}

// The same screen for a player who has opened pro and last played it. The fixture needs its own
// class because the settings must reach the base constructor before the game boots.
class OptionsWithProOpen : public OptionsScreen {
protected:
    OptionsWithProOpen() : OptionsScreen(2, true) {}
};

TEST_F(OptionsWithProOpen, StartsAtTheStoredModeAndConfirmsIt) {
    ASSERT_NE(Options(), nullptr);
    EXPECT_EQ(Options()->levelText->text, "Pro");
    // Mode 2 now shows the normal line instead of the score it asks for when locked, and confirm,
    // which did nothing on it then, closes the screen.
    EXPECT_EQ(Line(), "Choose your difficulty");
    TapAndStep("ConfirmButton");
    EXPECT_EQ(Options(), nullptr);
}

} // namespace
