#pragma once

#include "bins/bin_row_controller.h"
#include "core/play_field_controller.h"
#include "core/power_up_play_field.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/resources/sprite.h"
#include "hud/pause_controller.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class UIText;
} // namespace engine

class DinoController;
class GameManagerSingleton;
class HudController;
class RushmoreFaces;
class TrashCan;

/// The main screen's controller, on the background picture named "Background" and tagged
/// "MainScreen". The one screen holds the menu and the play field: this component fits the world
/// picture and sky, answers the menu's buttons, builds the bins of the chosen mode and starts the
/// game, forwards bin switches and power-ups to the bins, and ends the game (scores, leaderboard,
/// game-over screen). Pausing lives here too.
class ScreenSetup : public engine::Component,
                    public PlayFieldController,
                    public PowerUpPlayField,
                    public PauseController,
                    public BinRowController {
public:
    // ---- Templates and services -----------------------------------------------------------------
    std::string gameManager;
    std::string achievementManager;
    engine::ComponentHandle<GameManagerSingleton> manager;
    std::string ratePopup;

    // ---- Screens made on demand (templates) -----------------------------------------------------
    std::string otherGamesMenu;
    std::string optionsMenu;
    std::string storeMenu;
    std::string giftScreen;
    std::string pauseMenu;
    std::string pauseMenuObjectives;
    /// The eco campaign popup, a resource of its own.
    std::string ecoPopup = "VuzUruPopup";

    // ---- Canvases that are always there -----------------------------------------------------------
    engine::ObjectHandle mainMenu;
    engine::ObjectHandle HUD;
    engine::ObjectHandle gameOver;

    // ---- Play-field objects ------------------------------------------------------------------------
    engine::ComponentHandle<DinoController> dino;
    engine::ObjectHandle swipeHand;
    engine::ObjectHandle handTap;
    engine::ObjectHandle handTuto;
    /// The bin-switch sign on the bin row, shown during play.
    engine::ObjectHandle switchCans;
    engine::ObjectHandle pauseButton;
    /// Darkens the play field while the multiplier runs.
    engine::ObjectHandle shadowOverlay;
    engine::ObjectHandle tutoText;
    /// The plate the message stands on; it shows and hides with the message.
    engine::ObjectHandle tutoTextPlate;
    /// The font of the tutorial's closing message.
    std::string tutoTextFont;
    engine::ComponentHandle<engine::UIText> coinText;
    engine::ComponentHandle<engine::UIText> levelButton;

    // ---- The live bins of the current game, in colour order of their templates -----------------------
    engine::ComponentHandle<TrashCan> trashCan1Holder;
    engine::ComponentHandle<TrashCan> trashCan2Holder;
    engine::ComponentHandle<TrashCan> trashCan3Holder;
    engine::ComponentHandle<TrashCan> trashCan4Holder;

    // ---- Backgrounds ---------------------------------------------------------------------------------
    /// Sky pictures by sky number - 1.
    std::vector<std::string> skyBacks;
    engine::ObjectHandle cloudEmitter;
    std::string recycleChainSky;
    engine::ObjectHandle recycleChainSkyHolder;
    engine::ComponentHandle<RushmoreFaces> rushmore;

    // ---- State -----------------------------------------------------------------------------------------
    bool isGamePlay = false;
    bool isPaused = false;
    bool isObjectivesMode = false;
    /// Seconds the tutorial's last message stays.
    static constexpr float kReadyMessageSeconds = 4.0f;
    float textTime = kReadyMessageSeconds;
    bool isTextCountdown = false;
    bool isMultiplierActive = false;
    float multiplierDuration = 12.0f;
    float multiplierTimer = 0.0f;
    bool isRecycleBackground = false;
    bool isRushmoreActive = true;
    /// The mode's best score before the game that has just ended.
    int totalScore = 0;

    static constexpr engine::Color kBinGrey{0.4f, 0.4f, 0.4f, 1.0f};
    static constexpr engine::Color kRecycleTint{180.0f / 255.0f, 180.0f / 255.0f, 180.0f / 255.0f, 1.0f};
    static constexpr engine::Color kFacesWhite{1.0f, 1.0f, 1.0f, 1.0f};
    /// Above this many points a game over offers the continue.
    static constexpr int minimumRetryScore = 10;
    static constexpr const char* kBackgroundFadeState = "BackgroundFade";
    static constexpr const char* kSkyAlphaState = "CustomSkyAlpha";

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    // ---- Menu and play handlers ------------------------------------------------------------------
    void playButtonPressed();
    void PlayButtonPressedObjecives();
    void levelButtonPressed();
    void moreButtonPressed();
    void giftButtonPressed();
    void EcoButtonPressed();
    void optionsButtonPressed();
    void storeButtonPressed();
    void switchCansButtonPressed(int switchDirection) override;

    // ---- Starting a game ----------------------------------------------------------------------------
    void startGame(bool hideAllMenu);
    void startLevel2Game();
    void StartGameThreeColumns();
    void StartGameFourColumns();
    void StartGameFourColumnsSpecial();
    void StartGameApprentice();
    void ResetDifficulty(int difficulty);
    void RemoveCurrentDumpsters();
    void HideDumpsters(bool hide);

    // ---- Power-ups at the bins and the recycle-chain look ----------------------------------------------
    void ActivateShields() override;
    void ActivateMultiplier(bool activate) override;
    void showRecycleChainSky() override;
    void ShowNormalBackground() override;

    // ---- World picture, sky and monument ---------------------------------------------------------------
    void SetBackgroundImage();
    void setBackgroundSize();
    void ChangeBackground(const engine::Sprite& back, int sky);
    void HideRushmore(bool hide);
    void CheckForRushmore(const std::string& name);
    void setCoinText();

    // ---- Popups after the splash -----------------------------------------------------------------------
    void checkDaily();
    bool firstPopups();
    void rateAppPopup();

    // ---- Tutorial hooks the bins and pieces reach ----------------------------------------------------------
    engine::GameObject* accessHandTuto() const { return handTuto.get(); }
    /// Stages 1 to 5 of the guided first game: the message, which bins are lit and which dimmed.
    void setTrashCansShadowForTutorial(int stage) override;
    /// A tutorial game that ends puts away its hand, message and overlay; the retry shows them again.
    void HideTutorialMarks();

    // ---- End of a game ---------------------------------------------------------------------------------
    void TriggerGameOver(bool objectivesCompleted) override;
    void StopGameplay();
    void saveScore(int level, int score);
    void runGameOverAfterReward();
    void saveTotalScore();
    bool CheckMaxScore();
    static std::string getLevel(int level);

    // ---- Pause --------------------------------------------------------------------------------------------
    void pauseGamePlay(bool isObjectiveMode) override;
    bool IsPaused() const override { return isPaused; }

    /// The four live bins, in the order bin 1 to 4; missing ones are null.
    std::array<TrashCan*, 4> LiveBins() const;

private:
    engine::Canvas* CanvasOf(const engine::ObjectHandle& object) const;
    HudController* Hud() const;
    void SetActive(const engine::ObjectHandle& object, bool active) const;
    /// Destroys the objects carrying any of the tags.
    void DestroyTagged(std::initializer_list<const char*> tags) const;
    /// Destroys an overlay with the tag and returns true, so that its button closes what it opened.
    bool CloseIfOpen(const char* tag) const;
    void ForbidWardrobe() const;
    void KeepLiveBins(const std::array<TrashCan*, 4>& bins);
    void PlaceTriggerLine(float y) const;
    void ShowPopupsAfterSplash();
    void ShowTutorialMessage(const char* key);
    void SetTutorialMessageShown(bool shown) const;
    /// The tutorial's answer to a swipe along the bin row: true when it is the one its lesson waits for.
    bool AcceptTutorialBinSwitch(int switchDirection);

    bool tutorialOverlayPlaced = false;
};
