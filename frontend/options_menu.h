#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

#include <array>
#include <string>

namespace engine {
class UIImage;
class UIText;
} // namespace engine

/// The options screen over the menu: sound and vibration switches, the mode of the next game, and
/// the way to the information screens and the studio's pages. A locked mode can be looked at and
/// left chosen, but not confirmed.
class OptionsMenu : public engine::Component {
public:
    static constexpr const char* kTag = "OptionsMenu";
    /// Points in basic that unlock pro, and in pro that unlock master.
    static constexpr int kProUnlockScore = 150;
    static constexpr int kMasterUnlockScore = 100;
    static constexpr engine::Color kLockedRed{0.87f, 0.12f, 0.14f, 1.0f};
    static constexpr engine::Color kLineBlack{0.0f, 0.0f, 0.0f, 1.0f};

    engine::ComponentHandle<engine::UIImage> soundImage;
    engine::ComponentHandle<engine::UIImage> vibrationImage;
    std::string soundOn;
    std::string soundOff;
    std::string vibrationOn;
    std::string vibrationOff;

    /// The mode's picture (also the level button), its name and the line under it.
    engine::ComponentHandle<engine::UIImage> levelImage;
    engine::ComponentHandle<engine::UIText> levelText;
    engine::ComponentHandle<engine::UIText> difficultyText;
    engine::ObjectHandle difficultyIcon;
    /// Pictures and name colours by level code - 1.
    std::array<std::string, 4> buttons;
    std::array<engine::Color, 4> buttonColors{};
    /// The localized names by level code - 1, built when the screen starts.
    std::array<std::string, 4> levelLabels;

    engine::ObjectHandle playMoreButton;
    engine::ObjectHandle facebookButton;
    engine::ObjectHandle instaButton;
    std::string aboutMenu = "AboutMenu";
    std::string learnMenu = "LearnMenu";
    std::string otherGamesMenu = "OtherGamesMenu";

    void Awake() override;
    void Start() override;
    void Update() override;

    void SoundButtonPressed();
    void VibrationButtonPressed();
    void leftArrowPressed();
    void rightArrowPressed();
    void levelButtonPressed();
    /// Confirm and close; a locked mode keeps the screen open.
    void LevelButton();
    void backButtonPressed();
    void OnAboutPressed();
    void OnLearnButtonPressed();
    void OnMoreGamesPressed();
    void OnFacebookPressed();
    void OnInstaPressed();

    /// The level the screen shows (the game manager's), 1 to 4.
    int shownLevel() const;
    /// Whether the shown level is pro or master while still locked.
    bool isShownLevelLocked() const;
    void SetDifficulyText();
    /// Information screens switch the options screen's drawing off while they are open.
    void SetDrawing(bool on);
    bool isDrawing() const;

private:
    void ShowSoundState();
    void ShowVibrationState();
    void ShowLevel();
    void StoreLevel(int level);
    void OpenScreen(const std::string& name, const char* event);
    bool closed_ = false;
};
