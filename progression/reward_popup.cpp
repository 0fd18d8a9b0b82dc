/*
 * Runs one reward announcement from its first appearance to its removal. After Awake has hidden
 * both halves, the opener calls SetRewardData or setUnlockedLevel to show and fill one of them,
 * and Start then picks the title to match. The use and back buttons leave through PopOut, whose
 * animation reports its end as an event that removes the popup, while the level button removes it
 * directly. Both routes first ask the achievement checker for the next queued reward.
 */
#include "progression/reward_popup.h"

#include "core/const_vars.h"
#include "core/difficulty_modes.h"
#include "core/game_manager_singleton.h"
#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "flow/game_over_menu.h"
#include "platform/storage/preference_store.h"
#include "progression/achievement.h"
#include "progression/achievement_singleton_manager.h"
#include "progression/stored_preferences.h"
#include "services/localization_manager.h"
#include "services/costume_share.h"
#include "services/sound_manager.h"
#include "thrower/dino_controller.h"

namespace {

// Without a localization manager the key itself is shown, so a label is never left blank for that
// reason.
std::string Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

void Show(const engine::ObjectHandle& object, bool show) {
    if (engine::GameObject* o = object.get()) o->SetActive(show);
}

constexpr engine::Color kBasicLabel{51.0f / 255.0f, 89.0f / 255.0f, 10.0f / 255.0f, 1.0f};
constexpr engine::Color kProLabel{117.0f / 255.0f, 46.0f / 255.0f, 27.0f / 255.0f, 1.0f};
constexpr engine::Color kMasterLabel{1.0f, 215.0f / 255.0f, 215.0f / 255.0f, 1.0f};

} // namespace

void RewardPopup::Awake() {
    ModalPopup::Awake();
    // Both halves start hidden, so the calls that fill the popup must come after Awake, or the
    // half they show would be hidden again.
    Show(costumePopup, false);
    Show(levelPopup, false);
}

void RewardPopup::Start() {
    if (SoundManager::instance) SoundManager::instance->PlayUnlock();
    // Reads isLevelUnlocked once, so setUnlockedLevel has to run before Start for the level title
    // to appear.
    if (engine::UIText* text = title.get()) text->text = Localized(isLevelUnlocked ? "reward_level" : "reward_subtitle");
}

void RewardPopup::Update() {
    if (BackKeyForMe()) backButtonPressed();
}

void RewardPopup::OnAnimationEvent(const std::string& eventName) {
    // The closing clip raises this event on its last frame; other event names are ignored.
    if (eventName == kRemoveEvent) removePopup();
}

void RewardPopup::SetRewardData(const Achievement& ach) {
    Show(costumePopup, true);
    if (engine::UIText* text = costumeDescription.get()) text->text = Localized(ach.condition);
    if (engine::UIText* text = costumeTitle.get()) text->text = Localized(ach.title);
    if (engine::UIImage* picture = dinoCostume.get()) picture->SetSprite(ach.dinoAsset.path);
    // Kept for later: the use button hands it to the thrower, and the share button takes its
    // preview picture.
    costume = ach.costume;
}

void RewardPopup::setUnlockedLevel(int level) {
    Show(levelPopup, true);
    isLevelUnlocked = true;
    unlockedLevel = level;
    engine::GameObject* button = levelButton.get();
    if (button) {
        button->SetActive(true);
        if (auto* press = button->GetComponent<engine::UIButton>()) press->interactable = true;
    }
    // Master is the starting choice, and basic or pro replace it below. Any other level code
    // therefore also gets the master look.
    const std::string* picture = &masterButton;
    const std::string* medal = &masterPicture;
    const char* label = "master_level";
    engine::Color colour = kMasterLabel;
    if (level == DifficultyModes::kBasic) {
        picture = &basicButton;
        medal = &basicPicture;
        label = "basic_level";
        colour = kBasicLabel;
    } else if (level == DifficultyModes::kPro) {
        picture = &proButton;
        medal = &proPicture;
        label = "pro_level";
        colour = kProLabel;
    }
    if (engine::UIImage* image = modePicture.get()) image->SetSprite(*medal);
    if (button) {
        if (auto* image = button->GetComponent<engine::UIImage>()) image->SetSprite(*picture);
    }
    if (engine::UIText* text = levelButtonText.get()) {
        text->text = Localized(label);
        text->color = colour;
    }
}

void RewardPopup::PopOut() {
    // Marked before anything else, because the popup stays on screen while its animation plays and
    // a second press in that time must stop at the isClosing check.
    MarkClosing();
    showNextReward();
    if (engine::Animator* animator = anim.get()) {
        // The popup is still alive after this call; removal waits for the clip's event in
        // OnAnimationEvent. With no animator that event would never come, hence the direct removal
        // in the other branch.
        animator->Play(kPopInState);
    } else {
        removePopup();
    }
}

void RewardPopup::useButtonPressed() {
    if (isClosing()) return;
    // If the thrower is not in the scene, the costume is not applied, but the sound and the
    // closing go on as usual.
    if (engine::GameObject* dino = runtime().Find("Dino")) {
        if (auto* thrower = dino->GetComponent<DinoController>()) thrower->setCostumeFrames(&costume);
    }
    if (SoundManager::instance) SoundManager::instance->PlayCostumeSelect();
    PopOut();
}

void RewardPopup::backButtonPressed() {
    if (isClosing()) return;
    if (SoundManager::instance) SoundManager::instance->PlayBackButtonSound();
    PopOut();
}

void RewardPopup::showNextReward() {
    AchievementSingletonManager* checker = AchievementSingletonManager::instance;
    // With an empty queue there is nothing to announce, and the checker is left alone.
    if (checker && !checker->unlockedAchivements.empty()) checker->showAchievementPopup();
}

void RewardPopup::levelButtonPressed() {
    if (isClosing()) return;
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    // The chosen level is held in several places: the game manager, the achievement checker, the
    // game-over screen and the stored preference. All are set here so that they agree on the next
    // game; a new holder of the level would need the same update.
    if (GameManagerSingleton* gm = GameManagerSingleton::instance) gm->level = unlockedLevel;
    if (AchievementSingletonManager* checker = AchievementSingletonManager::instance) checker->level = unlockedLevel;
    // The search includes inactive objects, so a game-over screen that is currently hidden is
    // updated too.
    if (engine::GameObject* screen = runtime().FindIncludingInactive("GameOver")) {
        if (auto* gameOver = screen->GetComponent<GameOverMenu>()) {
            gameOver->level = unlockedLevel;
            gameOver->setLevelButtonImage(unlockedLevel);
            gameOver->SetDifficulyText();
        }
    }
    StoredPreferences::Store().SetInt(ConstVars::kLevelPlayed, unlockedLevel);
    // Same order as PopOut, but with no closing animation: the popup goes at once.
    MarkClosing();
    showNextReward();
    removePopup();
}

void RewardPopup::removePopup() { Close(); }

void RewardPopup::shareButtonPressed() {
    // A costume without a preview has nothing to share. Sharing leaves the popup open, so the
    // player can still wear the costume afterwards.
    if (isClosing() || costume.preview.empty()) return;
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    CostumeShare::ShareCostumeImage(runtime(), costume.preview);
}
