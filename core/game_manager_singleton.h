#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "progression/objective_model.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class UIText;
}

class DinoController;
class GarbageItem;
class HudController;

/// The state of the game in play, for the whole run: the mode, the falling speed and throw
/// duration, the pieces in play, the score and the combo being formed, the per-game statistics the
/// challenges and achievements read, the power-up timers and the tutorial's progress. Everything
/// of the gameplay reaches it through `instance`; a copy made by a later screen removes itself.
class GameManagerSingleton : public engine::Component {
public:
    using GarbageList = std::vector<engine::ComponentHandle<GarbageItem>>;

    static GameManagerSingleton* instance;

    // Reset values of the power-up timers, in seconds.
    static constexpr float powerupTimer = 60.0f;
    static constexpr float slowMoTimer = 5.0f;
    static constexpr float recycleTimerValue = 12.0f;
    /// The power-up window opens when this many seconds are left on its timer.
    static constexpr float kPowerUpWindowOpens = 30.0f;
    /// Ramp state at the start of every game.
    static constexpr float kGameSpeedIncrementStart = 0.01f;
    static constexpr float kArcSpeedDecrementStart = 0.0023f;
    /// Where the ramp of basic, pro and master stops: the fastest fall and the shortest throw.
    static constexpr float kFastestFall = -2.8f;
    static constexpr float kShortestThrow = 0.07f;
    static constexpr const char* kObjectivesFile = "Objectives.json";

    engine::ComponentHandle<HudController> hud;

    /// Every piece in play, oldest first. Since all pieces that are not sent down fall together,
    /// this is also bottom to top. A piece joins at creation, before it is thrown.
    GarbageList garbageItemsHolder;
    /// The pieces that answer sideways swipes, oldest first; the same pieces as above except in the
    /// tutorial, which drops pieces from it early.
    GarbageList swipeGarbageItems;
    /// The lowest piece (once per tap) and every piece that joined the combo being formed. May hold
    /// a piece twice, and pieces that have been removed since.
    GarbageList comboItems;
    /// The challenge levels, in play order; empty when the document could not be read.
    std::vector<ObjectiveModel> objectives;
    /// The power-up kinds the player owns.
    std::vector<int> availablePowerUps;

    /// Level code of the mode: 1 basic, 2 pro, 3 master, 4 apprentice.
    int level = 1;
    bool gameOver = false;
    /// A game is running; the frame loop does nothing otherwise.
    bool isGameplay = false;
    bool isObjectiveMode = false;
    bool splashScreen = true;
    bool showPopsAfterSplash = false;
    bool tutoVideo = false;
    bool tutoVideoSkip = false;

    /// World units per second, negative is down. Every falling piece takes it each frame.
    float gameSpeed = 0.0f;
    float gameSpeedIncrement = kGameSpeedIncrementStart;
    /// Seconds a throw stays in the air; read by each piece when it is thrown.
    float arcSpeed = 0.6f;
    float arcSpeedDecrement = kArcSpeedDecrementStart;
    /// How far the last piece must fall below the thrower before the next throw.
    float garbageSeparation = 1.1f;

    int score = 0;
    /// Points each piece of the combo being formed will score.
    int scoreMultiplier = 1;
    /// A piece has joined a combo since the last catch.
    bool IsCombo = false;
    /// Pieces in the combo being formed.
    int totalCombo = 0;

    // ---- Art: pictures are resource paths, templates are registered template names -------------
    /// One entry per waste colour; only the count is used.
    std::vector<std::string> garbageItems;
    std::vector<std::string> greenGarbage;
    std::vector<std::string> redGarbage;
    std::vector<std::string> yellowGarbage;
    std::vector<std::string> blueGarbage;
    /// Entry i (1 to 4) is the piece of colour index i; entry 0 is never thrown.
    std::vector<std::string> garbageTemplates;
    /// Colour index minus 1 of the recycle chain.
    int randomGarbageType = 0;

    std::string powerUp;
    std::string slowmoClock;
    std::string recycleChain;
    engine::ObjectHandle powerUpHolder;
    engine::ObjectHandle slowmoClockHolder;
    engine::ObjectHandle recycleChainHolder;

    float powerupSpawnDuration = powerupTimer;
    /// A power-up is being used; taps send nothing down meanwhile.
    bool isBombActive = false;
    bool isSlowmoActive = false;
    float slowMoDuration = slowMoTimer;
    bool isRecycleChainActive = false;
    float recycleTimer = recycleTimerValue;

    // ---- Per-game statistics ---------------------------------------------------------------------
    int totalTwoCombo = 0;
    int totalThreeCombo = 0;
    int totalFourCombo = 0;
    int totalFiveCombo = 0;
    /// Entry 0 counts combos of 2, entry 1 of 3, entry 2 of 4 pieces of the colour.
    std::array<int, 3> greenCombos{};
    std::array<int, 3> redCombos{};
    std::array<int, 3> yellowCombos{};
    std::array<int, 3> blueCombos{};

    // Pieces caught in their bin, by waste category and by waste name.
    int organicCounter = 0;
    int paperCounter = 0;
    int cardboardCounter = 0;
    int glassCounter = 0;
    int plasticCounter = 0;
    int metalCounter = 0;
    int fruitCounter = 0;
    int eggCounter = 0;
    int pizzaCounter = 0;
    int newspaperCounter = 0;
    int paperballCounter = 0;
    int boxCounter = 0;
    int glassBottleCounter = 0;
    int glassPotCounter = 0;
    int plasticBottleCounter = 0;
    int sodaCanCounter = 0;
    int tinCanCounter = 0;
    int yellowCounter = 0;

    // The power-ups used in this game.
    bool bombPower = false;
    bool chainPower = false;
    bool shieldPower = false;
    bool multplierPower = false;
    bool slowmoPower = false;

    // ---- Tutorial progress -------------------------------------------------------------------------
    bool isTuto = false;
    bool isGameAfterTuto = false;
    int tutoState = 0;
    bool tutoButtonPressed = false;
    bool tutoStateTwoCombo = false;
    int tutoStateComboCounter = 0;

    bool gameOpen = true;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Modes and the speed ramp ------------------------------------------------------------------
    /// Stores the level code; codes 1 to 4 also set the start speed and throw duration.
    void SetDifficultyConfig(int difficulty);
    /// One frame of the ramp of basic, pro and master.
    void UpdateGameSpeed();
    /// One frame of the ramp of apprentice.
    void UpdateGameSpeedApprentice();
    /// After a game: the level code just unlocked (2 or 3), 1 to suggest basic after apprentice, else 0.
    int getLevelUnlocked();
    /// Steps to the next mode in the cycle 1, 2, 3, 4, 1, stores it as the next game's and returns it.
    /// The text is not used.
    int setLevelButtonText(engine::UIText* text = nullptr);
    void setGameSpeedForTuto();

    // ---- Game state -------------------------------------------------------------------------------------
    void InitGameProperties();
    /// Clears the per-game state before a new game; a challenge restart (true) runs at once.
    void ResetGameStateProperties(bool isObjectives);
    /// Removes every piece in play and the power-up pickup.
    void RemoveGarbageFromList();
    /// Ends the combo being formed and removes its pieces but the lowest (a shield took a wrong piece).
    void RemoveComboItems();
    bool CheckScoreObjective(int scoreChallenge) const;
    void GarbageCategoryCounter(int wasteCategory, const std::string& type);
    void GarbageNameCounter(int wasteName);
    /// Starts loading the challenge levels; `callback` gets true once they are in `objectives`.
    void readObjectivesFile(const std::string& fileName, std::function<void(bool)> callback);

    // ---- Making pieces ------------------------------------------------------------------------------------
    /// The next piece in the thrower's hand.
    void CreateGarbageItems();
    void createGarbageAtPosition(engine::Vector3 position, DinoController* dino);
    /// A piece of one colour in the thrower's hand: the recycle chain's and the tutorial's.
    void CreateGarbageItemAtIndex(int index, int garbageState);
    /// A loose piece for the garbage rain; it stays out of the lists.
    GarbageItem* createGarbageForRainAtposition(engine::Vector3 position);
    void SetGarbageName(int garbageType, int garbageIndex, GarbageItem& garbage);
    /// A picture of colour 1 to 4 drawn at random; empty for any other value.
    std::string GetRandomGarbagePicture(int garbageRandomIndex);
    /// Draws the colour of the recycle chain.
    void ChangeActiveGarbage();

    // ---- Combos -------------------------------------------------------------------------------------------
    /// Counts the combo just arrived (size `totalCombo`) and returns the coins it pays in this mode.
    int checkComboCoinBonus(GarbageItem& garbage);
    int basicCoinBonus(GarbageItem& garbage);
    int proCoinBonus(GarbageItem& garbage);
    int masterCoinBonus(GarbageItem& garbage);
    int apprenticeCoinBonus(GarbageItem& garbage);
    void increaseComboTwoCounter(GarbageItem& garbage);
    void increaseComboThreeCounter(GarbageItem& garbage);
    void increaseComboFourCounter(GarbageItem& garbage);

    // ---- Power-ups (powerups/game_manager_power_ups.cpp) -------------------------------------------------
    /// Adds kind n - 1 to the owned kinds for every stored "powerupkey" + n (n from 1 to 5) that is 1.
    void AvailablePowerUps();
    /// A kind drawn uniformly from the owned ones (a kind listed twice is twice as likely); -1 when
    /// nothing is owned.
    int GetRandomPowerUp();
    /// Drops a pickup of an owned kind; the screen's power-up module does it, when there is one.
    void CreatePowerUp();
    /// Sets off the bomb: the pieces in play go one by one, lowest first, for points.
    void ActivateBombPowerUp();
    /// One piece every `waitTime` seconds of game time until the thrower has been caught up with.
    engine::Routine WaitAndDestroy(float waitTime);
    void AcivateRecycleChain();
    /// Starts the chain's 12 s and its look; the colour it throws is drawn here.
    void ShowRecycleVisuals();
    /// Half-speed game time and music for 5 s of game time.
    void ActivateSlowmo();
    /// Ends slow motion: normal time, the clock removed, the music back to speed (gradually or at once).
    void restartSlowmoProperties(bool gradualSpeedUp);
    /// Shows the slow-motion clock (true), or removes the one showing (false).
    void SlowmoVisuals(bool show);
    /// Blasts every piece in play away; the pieces score nothing and go when their blasts have played.
    void ExplodeCurrentGarbage();

    /// True while three colours are in play (apprentice and basic).
    bool IsThreeColourMode() const { return level == 4 || level == 1; }

private:
    /// The combo-by-colour array of a piece's tag; null for a tag of no colour.
    std::array<int, 3>* CombosOfColour(const std::string& tag);
    void CountCombo(GarbageItem& garbage, int& total, std::size_t colourEntry);
    /// Drops the piece into both lists, at their ends.
    void AddToLists(GarbageItem& piece);
    GarbageItem* InstantiatePiece(int colourIndex, engine::Vector3 position);

    /// The bomb running, if any: a new game must not inherit it.
    engine::RoutineId bombRoutine_ = 0;
};
