/*
 * Runs the options screen: each press changes a setting, stores it and then redraws the part that
 * shows it. The shown mode comes from the game manager, or from the stored preference when there
 * is none, and is read afresh for each redraw, so the screen keeps no copy of it. Services are
 * looked up at each use and may be absent. Two ways lead out, confirm and back, and both set
 * closed_ before destroying the object, which makes later presses of either do nothing.
 */
#include "frontend/options_menu.h"

#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "frontend/studio_addresses.h"
#include "platform/storage/preference_store.h"
#include "progression/modal_popup.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"
#include "services/localization_manager.h"
#include "services/sound_manager.h"
#include "services/usage_events.h"
#include "thrower/dino_controller.h"

#include <string>

namespace {

// Indexed by level code - 1, so easy comes last as code 4. The pictures and colours of the modes
// have to keep this order.
constexpr const char* kLevelKeys[4] = {"basic_level", "pro_level", "master_level", "easy_level"};

// Falls back to the key, so a label is still filled when there is no localization service.
std::string Text(const char* key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

SoundManager* Sound() { return SoundManager::instance; }

void ButtonSound() {
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
}

void ScrollSound() {
    if (SoundManager* sound = Sound()) sound->PlayScrollSound();
}

// Sets the state both ways: a button with a stored address is switched on, one with an empty
// address off.
void HideWithoutAddress(const engine::ObjectHandle& button, const char* key) {
    if (engine::GameObject* o = button.get()) o->SetActive(!StudioAddresses::Get(key).empty());
}

} // namespace

void OptionsMenu::Awake() {
    gameObject().tag = kTag;
    if (engine::GameObject* more = playMoreButton.get()) more->SetActive(false);
}

void OptionsMenu::Start() {
    // The names must be filled before ShowLevel below, which copies one of them to the screen.
    for (int i = 0; i < 4; ++i) levelLabels[static_cast<std::size_t>(i)] = Text(kLevelKeys[i]);
    HideWithoutAddress(facebookButton, StudioAddresses::kFacebookPage);
    HideWithoutAddress(instaButton, StudioAddresses::kInstagramPage);
    ShowSoundState();
    ShowVibrationState();
    ShowLevel();
}

void OptionsMenu::Update() {
    // While an information screen or a popup is over it, the back key is theirs.
    if (closed_ || !isDrawing() || runtime().FindWithTag(ModalPopup::kPopupTag)) return;
    if (input().backPressed()) backButtonPressed();
}

// ---- Sound and vibration ---------------------------------------------------------------------------

void OptionsMenu::ShowSoundState() {
    const bool off = PlayerState::IsSoundMuted();
    if (engine::UIImage* image = soundImage.get()) image->SetSprite(off ? soundOff : soundOn);
}

void OptionsMenu::ShowVibrationState() {
    const bool off = PlayerState::IsVibrationOff();
    if (engine::UIImage* image = vibrationImage.get()) image->SetSprite(off ? vibrationOff : vibrationOn);
}

void OptionsMenu::SoundButtonPressed() {
    UsageEvents::Record("optionsSoundButtonPressed");
    // Played before the switch, so the press that mutes is still asked to sound while the volume
    // is up.
    ButtonSound();
    SoundManager* sound = Sound();
    // The stored value decides when there is no sound service, so the switch still works.
    const bool wasMuted = sound ? sound->isMuted : PlayerState::IsSoundMuted();
    const bool muted = !wasMuted;
    PlayerState::SetSoundMuted(muted);
    if (sound) {
        // The service's flag, its volume and the stored value change together; the next press
        // reads the flag, and ShowSoundState reads the stored value.
        sound->isMuted = muted;
        sound->setSoundManagerVolume(muted ? 0.0f : 1.0f);
    }
    ShowSoundState();
}

void OptionsMenu::VibrationButtonPressed() {
    UsageEvents::Record("optionsVibrateButtonPressed");
    ButtonSound();
    PlayerState::SetVibrationOff(!PlayerState::IsVibrationOff());
    ShowVibrationState();
}

// ---- The mode ----------------------------------------------------------------------------------------

int OptionsMenu::shownLevel() const {
    const GameManagerSingleton* gm = GameManagerSingleton::instance;
    const int level = gm ? gm->level : StoredPreferences::Store().GetInt(ConstVars::kLevelPlayed);
    // Anything outside 1 to 4 counts as basic, so a stored 0 or 7 gives 1 and the array lookups by
    // level - 1 stay in range.
    return level >= 1 && level <= 4 ? level : 1;
}

bool OptionsMenu::isShownLevelLocked() const {
    auto& prefs = StoredPreferences::Store();
    const int level = shownLevel();
    // Basic and easy have no unlock flag and are never locked.
    return (level == 2 && prefs.GetInt(ConstVars::kLevel2Unlocked) == 0) ||
           (level == 3 && prefs.GetInt(ConstVars::kLevel3Unlocked) == 0);
}

void OptionsMenu::ShowLevel() {
    const auto index = static_cast<std::size_t>(shownLevel() - 1);
    if (engine::UIImage* image = levelImage.get()) image->SetSprite(buttons[index]);
    if (engine::UIText* text = levelText.get()) {
        text->text = levelLabels[index];
        text->color = buttonColors[index];
    }
    SetDifficulyText();
}

void OptionsMenu::StoreLevel(int level) {
    // Both places are written because shownLevel prefers the manager, while the preference serves
    // when there is no manager.
    if (GameManagerSingleton* gm = GameManagerSingleton::instance) gm->level = level;
    StoredPreferences::Store().SetInt(ConstVars::kLevelPlayed, level);
}

void OptionsMenu::SetDifficulyText() {
    engine::UIText* text = difficultyText.get();
    engine::GameObject* icon = difficultyIcon.get();
    auto& prefs = StoredPreferences::Store();
    const int level = shownLevel();
    // Hides the icon and writes what unlocks the mode. For pro, with no localization service, the
    // line reads "unlock_level 150 on Basic"; the last word brings its own leading space.
    const auto locked = [&](int score, const char* from) {
        if (icon) icon->SetActive(false);
        if (!text) return;
        // " Basic" and " Pro" name the modes as the mode buttons print them, in every language.
        text->text = Text("unlock_level") + " " + std::to_string(score) + " " + Text("on") + from;
        text->color = kLockedRed;
    };
    if (level == 2 && prefs.GetInt(ConstVars::kLevel2Unlocked) == 0) {
        locked(kProUnlockScore, " Basic");
    } else if (level == 3 && prefs.GetInt(ConstVars::kLevel3Unlocked) == 0) {
        locked(kMasterUnlockScore, " Pro");
    } else {
        // Stepping from a locked mode to an open one has to undo both changes, the hidden icon and
        // the red colour.
        if (icon) icon->SetActive(true);
        if (text) {
            text->text = Text("difficulty");
            text->color = kLineBlack;
        }
    }
}

void OptionsMenu::levelButtonPressed() {
    UsageEvents::Record("optionsDifficultyButtonPressed");
    // With a game manager the step to another mode is left to it, and ShowLevel then reads the
    // level back from it.
    if (GameManagerSingleton* gm = GameManagerSingleton::instance) {
        gm->setLevelButtonText();
    } else {
        // Goes round the four modes: 1 gives 2, and 4 gives 4 % 4 + 1 = 1.
        StoreLevel(shownLevel() % 4 + 1);
    }
    ShowLevel();
}

void OptionsMenu::rightArrowPressed() {
    ScrollSound();
    levelButtonPressed();
}

void OptionsMenu::leftArrowPressed() {
    ScrollSound();
    const int level = shownLevel() - 1;
    // Basic steps back to 0, which wraps to easy, code 4.
    StoreLevel(level == 0 ? 4 : level);
    ShowLevel();
}

// ---- Closing -------------------------------------------------------------------------------------------

void OptionsMenu::LevelButton() {
    // A locked mode returns before closed_ is set, so the arrows and the back button still work
    // afterwards.
    if (closed_ || isShownLevelLocked()) return;
    SetDifficulyText();
    if (SoundManager* sound = Sound()) sound->PlayBackButtonSound();
    closed_ = true;
    gameObject().Destroy();
}

void OptionsMenu::backButtonPressed() {
    if (closed_) return;
    // Unlike confirming, going back does not look at the lock, so a locked mode can remain the
    // stored one.
    closed_ = true;
    if (SoundManager* sound = Sound()) sound->PlayBackButtonSound();
    if (engine::GameObject* thrower = runtime().Find("Dino")) {
        if (auto* dino = thrower->GetComponent<DinoController>()) dino->canOpenCostumes = true;
    }
    gameObject().Destroy();
}

// ---- Information screens and pages ----------------------------------------------------------------------

void OptionsMenu::SetDrawing(bool on) {
    // Only the canvas is switched. The component is not disabled here, which is why Update asks
    // isDrawing before it takes the back key.
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->enabled = on;
}

bool OptionsMenu::isDrawing() const {
    const auto* canvas = gameObject().GetComponent<engine::Canvas>();
    // A screen without a canvas counts as drawing, so the back key still closes it.
    return !canvas || canvas->enabled;
}

void OptionsMenu::OpenScreen(const std::string& name, const char* event) {
    UsageEvents::Record(event);
    ButtonSound();
    // A name with no registered template opens nothing, though the press is still recorded and
    // heard.
    if (runtime().HasTemplate(name)) runtime().Instantiate(name);
}

void OptionsMenu::OnAboutPressed() { OpenScreen(aboutMenu, "optionsAboutButtonPressed"); }
void OptionsMenu::OnLearnButtonPressed() { OpenScreen(learnMenu, "optionsLearnButtonPressed"); }
void OptionsMenu::OnMoreGamesPressed() { OpenScreen(otherGamesMenu, "optionsMoreGamesButtonPressed"); }

void OptionsMenu::OnFacebookPressed() {
    UsageEvents::Record("optionsFacebookButtonPressed");
    ButtonSound();
    StudioAddresses::OpenSetting(StudioAddresses::kFacebookPage);
}

void OptionsMenu::OnInstaPressed() {
    UsageEvents::Record("optionsInstagramButtonPressed");
    ButtonSound();
    StudioAddresses::OpenSetting(StudioAddresses::kInstagramPage);
}
