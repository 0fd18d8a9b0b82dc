#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class UIText;
}

class DinoController;
class GameManagerSingleton;
class HudController;
class ObjectivesPanel;
class ScreenSetup;

/// The game-over screen over the play field (the object named and tagged "GameOver"): the continue
/// offer with its countdown, then the panel with the level chooser, retry, store and share, the
/// new-best celebration, and the challenge result. Retrying keeps the main screen; the back button
/// reloads it.
class GameOverMenu : public engine::Component {
public:
    // Animation states and the event marks of the screen's animations.
    static constexpr const char* kPanelState = "GameOverPanel";
    static constexpr const char* kTextShrinkState = "GameOverTextShrink";
    static constexpr const char* kTextFinishedEvent = "hasFinishedTextAnimation";
    static constexpr const char* kDisplayFinishedEvent = "hasFinishedDisplaying";
    static constexpr const char* kRewardPopupsEvent = "showRewardPopups";

    static constexpr engine::Vector3 kConfettiPosition{1.5f, 5.6f, 0.0f};
    static constexpr float kConfettiTurn = 37.0f;
    /// Canvas units the new-best tag and trophy move down on long screens.
    static constexpr float kLongScreenDrop = 35.0f;
    static constexpr engine::Color kLockedColor{0.86f, 0.16f, 0.16f, 1.0f};
    static constexpr engine::Color kUnlockedColor{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr int kVibrationMilliseconds = 120;
    /// Long enough for a phone's motor to stop in between, so that three pulses are felt, not one.
    static constexpr int kVibrationGapMilliseconds = 110;
    /// Three pulses with gaps: buzz, pause, buzz, pause, buzz.
    static constexpr std::array<int, 5> kVibrationPattern{kVibrationMilliseconds, kVibrationGapMilliseconds,
                                                          kVibrationMilliseconds, kVibrationGapMilliseconds,
                                                          kVibrationMilliseconds};

    engine::ComponentHandle<GameManagerSingleton> manager;
    /// Level code shown on the level button.
    int level = 1;
    /// Per level code 1 to 4: the button's picture, its label's colour and its label.
    std::array<std::string, 4> buttons;
    std::array<engine::Color, 4> buttonColors;
    std::array<std::string, 4> buttonText;

    int totalTime = 6;
    float timeInSecs = 6.0f;
    engine::ComponentHandle<engine::UIText> timer;
    bool startCountdown = false;
    /// A continue may still be offered in this visit of the main screen.
    bool firstRetry = true;
    bool isAdShown = false;
    /// The panel has made its first entrance in this visit; only then can the player retry.
    bool hasFinishedDisplay = false;
    bool canGarbageRain = true;
    bool isObjectivesMode = false;
    bool isObjectivesCompleted = false;
    /// The mode the game that ended has unlocked (after apprentice: suggests), decided at its game
    /// over; the panel's reward popups announce it. 0: none.
    int levelUnlockedByGame = 0;
    std::string ScreenshotName = "screenshot";

    engine::ObjectHandle continuePanel;
    engine::ObjectHandle optionsPanel;
    engine::ObjectHandle objectivesPanel;
    engine::ObjectHandle backButton;
    engine::ObjectHandle gameOverText;
    engine::ComponentHandle<engine::UIText> retryText;
    engine::ObjectHandle newText;
    engine::ObjectHandle trophy;
    engine::ObjectHandle levelButton;
    engine::ComponentHandle<engine::UIText> levelLockedText;
    /// The icon inside the difficulty line; hidden while the line tells a lock.
    engine::ObjectHandle levelLockedIcon;
    engine::ObjectHandle nextObjectiveButton;
    std::array<std::string, 2> nextObjBtnSprites;
    engine::ObjectHandle objectiveShareButton;
    std::string confeti;
    engine::ObjectHandle confetiHolder;
    std::string garbageRain;
    engine::ObjectHandle garbageRainHolder;
    std::string coinReward;
    std::string storeMenu;
    engine::ComponentHandle<DinoController> dino;
    engine::ObjectHandle mainMenu;
    engine::ObjectHandle hud;

    void Start() override;
    void Update() override;
    void OnAnimationEvent(const std::string& eventName) override;

    bool FirstRetry() const { return firstRetry; }

    // ---- Buttons -------------------------------------------------------------------------------
    void OnRetryClick();
    void showRewardedVideo();
    void OnStoreClick();
    void OnShareClick();
    /// Shares a fresh capture of the screen, with `text` as its title.
    void ShareScreenshotWithText(const std::string& text);
    void OnLevelButtonClick();
    void leftArrowPressed();
    void rightArrowPressed();
    void ObjectivesPlayButton();
    void ObjectivesModeBackButtonPressed();

    // ---- Animation events --------------------------------------------------------------------------
    void hasFinishedDisplaying();
    void showRewardPopups();
    void hasFinishedTextAnimation();

    // ---- Steps of the screen ------------------------------------------------------------------------
    void runCountdown();
    void endRetryCountdown();
    void AnimateGameOverText();
    void gameOverVibration();
    void createGarbageRain();
    void ShowNewTag();
    void startConfeti();
    void StopConfeti();
    void RunObjectivesGameOver(bool completed);
    void retryCurrentGame(bool isVideoAdRetry);
    /// A continue video that was skipped or failed: the game stays over and its panel shows.
    void continueVideoNotWatched();
    void RetryUnlimitedMode();
    void setLevelButtonImage(int code);
    /// The level button for the game manager's level.
    void setLevelButtonImage();
    void SetDifficulyText();
    void gameOverCanvasScaler();
    void disableCanvas(bool disable);

private:
    /// Waits for the capture the platform writes after the frame, then shares it; a capture that
    /// never comes waits until this screen goes.
    engine::Routine delayedShare(std::string screenShotPath, std::string text);
    std::optional<engine::RoutineId> pendingShare_;
    ScreenSetup* MainScreen() const;
    HudController* Hud() const;
    /// The challenge panel inside the challenge result.
    ObjectivesPanel* ResultPanel() const;
    void SetActive(const engine::ObjectHandle& object, bool active) const;
    void HideChallengeButtons() const;
    void PlayFromStart(const engine::ObjectHandle& object, const char* state) const;
    /// The level the player has chosen can be played now.
    bool IsChosenLevelOpen() const;
};
