#pragma once

#include "catalogue/costume_model.h"
#include "progression/modal_popup.h"

#include <string>

namespace engine {
class Animator;
class UIImage;
class UIText;
} // namespace engine

class Achievement;

/// Announces a costume won (with buttons to wear it or share its picture) or a mode newly opened
/// (with a button to play it next). Leaving it by any way shows the next queued costume, so that
/// rewards won together appear one after another.
class RewardPopup : public ModalPopup {
public:
    /// The closing animation; it ends by calling removePopup.
    static constexpr const char* kPopInState = "RewardPopIn";
    static constexpr const char* kRemoveEvent = "removePopup";

    engine::ObjectHandle costumePopup;
    engine::ObjectHandle levelPopup;
    engine::ComponentHandle<engine::UIText> costumeDescription;
    engine::ComponentHandle<engine::UIText> costumeTitle;
    engine::ComponentHandle<engine::UIText> title;
    engine::ComponentHandle<engine::UIText> levelButtonText;
    engine::ComponentHandle<engine::UIImage> dinoCostume;
    engine::ComponentHandle<engine::Animator> anim;
    CostumeModel costume{"", ""};
    /// The level button's picture for basic, pro and master.
    std::string basicButton;
    std::string proButton;
    std::string masterButton;
    engine::ObjectHandle levelButton;
    /// The big picture of the opened mode, and its pictures for basic, pro and master.
    engine::ComponentHandle<engine::UIImage> modePicture;
    std::string basicPicture;
    std::string proPicture;
    std::string masterPicture;
    int unlockedLevel = 0;
    bool isLevelUnlocked = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnAnimationEvent(const std::string& eventName) override;

    void SetRewardData(const Achievement& ach);
    void setUnlockedLevel(int level);

    void useButtonPressed();
    /// Also the back key.
    void backButtonPressed();
    void showNextReward();
    void levelButtonPressed();
    void removePopup();
    void shareButtonPressed();

private:
    /// Leaves by the closing animation; the next reward shows at once, under nothing.
    void PopOut();
};
