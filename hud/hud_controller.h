#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

#include <string>

namespace engine {
class UIImage;
class UIText;
} // namespace engine

class EcoTextScript;
class GameManagerSingleton;
class ObjectiveModel;

/// The overlay shown during play: score, pause button, best-score badge, challenge timer, the
/// popups at the bins and the congratulation splash. In a challenge game it also checks, every
/// frame, whether the level's objectives are done and ends the game when they are.
class HudController : public engine::Component {
public:
    /// What a challenge objective asks for; the number is the kind stored in the level document.
    enum class ObjectiveTypes : int {
        score = 0,
        organic, paper, cardboard, glass, plastic, metal,
        combo2, combo3, combo4, combo5,
        greenTwoCombo, redTwoCombo, yellowTwoCombo, blueTwoCombo,
        greenThreeCombo, redThreeCombo, yellowThreeCombo, blueThreeCombo,
        greenFourCombo, redFourCombo, yellowFourCombo, blueFourCombo,
        fruit, egg, pizza, newspaper, paperball, box, glassbottle, glasspot, plasticbottle, sodacan, tincan,
        timer,
        yellowWaste,
        bomb, chain, heart, multiplier, slowmo,
    };

    /// Canvas units the top controls move down on long screens, clear of the rounded corners.
    static constexpr float kLongScreenDrop = 35.0f;
    static constexpr const char* kScoreBounceTrigger = "bounceScore";
    static constexpr const char* kShineTrigger = "scrollShineRotation";

    engine::ComponentHandle<GameManagerSingleton> manager;
    /// The main screen's controller (on "Background"), found when needed.
    engine::ObjectHandle mainScreen;
    engine::ObjectHandle score;
    engine::ObjectHandle pause;
    engine::ComponentHandle<engine::UIImage> bestScore;
    engine::ComponentHandle<engine::UIText> bestScoreText;
    engine::ComponentHandle<engine::UIImage> scrollShine;
    engine::ObjectHandle ecoText;
    /// Template names of the points popup ("+3", "X2") and of the coins popup.
    std::string comboBonus;
    std::string coinBonus;
    engine::ObjectHandle timerBadge;

    float challengeTimer = 0.0f;
    bool startChallengeTimer = false;
    /// The challenge level last shown by the challenge panel; it lives in the game manager's list.
    ObjectiveModel* objective = nullptr;
    bool isObjectiveMode = false;
    /// The objective check runs every frame.
    bool StartObjectiveCheck = false;
    /// This challenge game has already been ended by the objective check.
    bool triggerGameOver = false;
    /// Optional counters of two-, three- and four-combos, for playtesting.
    engine::ComponentHandle<engine::UIText> combo2;
    engine::ComponentHandle<engine::UIText> combo3;
    engine::ComponentHandle<engine::UIText> combo4;

    void Awake() override;
    void Update() override;

    bool ObjectiveMode() const { return isObjectiveMode; }
    void SetObjectiveMode(bool on) { isObjectiveMode = on; }

    void SetScore(int value);
    void ShowComboText();
    void HideComboText();
    /// "+" and the points at a world point; returns the popup (null without a template).
    engine::GameObject* ShowComboBonus(engine::Vector3 location, int points);
    engine::GameObject* ShowComboMultiplier(engine::Vector3 location);
    /// "+" and the coins; xOffset is the fraction of the canvas width the popup is shifted left by.
    engine::GameObject* ShowCoinBonus(engine::Vector3 location, int bonus, float xOffset);
    void AnimateScoreShine();
    void EnableScoreShine(bool enable);
    void onPauseButtonPressed();
    bool CheckObjectives();
    void SetObjectiveCompletion(int index);
    void StopTimerChallenge();
    /// Arms the challenge timer: shows the badge with the full time and starts counting down.
    void StartTimerChallenge(float seconds);

    /// "MM:SS" of a number of seconds, never below "00:00".
    static std::string FormatTimer(float seconds);

private:
    template <class Role>
    Role* MainScreen();
    engine::GameObject* CreatePopup(const std::string& templateName, const std::string& text, bool textOnChild);
    void PlacePopup(engine::GameObject& popup, engine::Vector3 location, float xFactor, float yFactor);
    bool IsObjectiveDone(int kind, int target) const;
    void WriteTimer();
};
