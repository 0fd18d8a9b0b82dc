#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class UIText;
}

class CustomToggle;
class GameManagerSingleton;
class HudController;
class ObjectiveModel;
class ScreenSetup;

/// The challenge panel: a numbered level's objectives as check rows, paging between levels by the
/// arrows or a sideways swipe, and the start of a challenge game. The same panel shows on the main
/// menu (with its arrows and play button), on the pause screen and on the game-over screen.
class ObjectivesPanel : public engine::Component {
public:
    static constexpr const char* kObjectiveLevelKey = "objectiveLevelKey";
    static constexpr const char* kPageState = "PageAnimation";
    static constexpr const char* kPageReverseState = "PageAnimationReverse";
    /// A swipe must travel further than this, in pixels across, to turn a page.
    static constexpr float kSwipePixels = 50.0f;
    /// Where a level's sentence puts its count.
    static constexpr const char* kCountMark = "{0}";

    engine::ObjectHandle pageAnimation;
    engine::ComponentHandle<engine::UIText> title;
    engine::ObjectHandle redMark;
    engine::ObjectHandle leftArrow;
    engine::ComponentHandle<CustomToggle> objective1;
    engine::ComponentHandle<CustomToggle> objective2;
    engine::ComponentHandle<CustomToggle> objective3;
    std::array<engine::ComponentHandle<CustomToggle>, 3> objectives;
    engine::ObjectHandle HUD;
    engine::ComponentHandle<ScreenSetup> mainScreen;
    engine::ComponentHandle<GameManagerSingleton> manager;
    /// The level shown; it lives in the game manager's list.
    ObjectiveModel* obj = nullptr;
    std::string blankSprite;
    std::optional<engine::Vector2> startPos;
    /// What shows instead of a level when there are no levels, and what it replaces.
    engine::ObjectHandle emptyText;
    engine::ObjectHandle levelContent;

    void Update() override;

    void InitPanel();
    void InitPanelWithCurrentObjective();
    void SetObjetivesText(int index);
    void SetToggles();
    void SetCompletedToggles();

    void LeftButtonPressed();
    void RightButtonPressed();
    void ChangeLevelOnLevelUp();
    void ChangeLevelOnLevelDown();

    void PlayButtonPressed();
    void CheckTimerChallengeRetry(HudController* hud);
    void ResetDifficulty();
    bool IsObjectivesCompleted() const;
    void BackButtonPressed();

    ObjectiveModel* GetCurrentObjective() const { return obj; }
    /// Position in the level list of the level shown.
    int position() const { return position_; }
    bool isInitialised() const { return initialised_; }

    /// A level's sentence with its count written in.
    static std::string ObjectiveSentence(const std::string& key, int count);

private:
    void FindServices();
    HudController* Hud();
    int LevelCount() const;
    /// Shows the level list's emptiness instead of a level; true when there is nothing to show.
    bool ShowEmptyWhenNoLevels();
    void FillRows(bool storeAbsentObjectives);
    void ShowLeftArrow();
    void PlayPage(const char* state);
    void Swipe();

    int position_ = 0;
    bool initialised_ = false;
};
