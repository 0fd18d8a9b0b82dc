#pragma once

#include "engine/core/component.h"

#include <string>

namespace engine {
class Runtime;
class UIImage;
class UIText;
} // namespace engine

class ScreenSetup;

/// The template the thrower opens when the tutorial game is about to begin.
inline constexpr const char* kFirstDifficultySelectionPrefab = "DifficultySelection";

/// The first game's choice between basic and apprentice: it sets the mode and its speeds, then
/// starts the tutorial. One level button shows the mode it will pick; the arrows beside it switch
/// between the two.
class FirstDifficultySelection : public engine::Component {
public:
    /// Pictures of the level button for basic and for apprentice.
    std::string basicButton;
    std::string kidsButton;
    engine::ComponentHandle<engine::UIImage> levelButtonImage;
    /// The mode's name and its one-line description under the button.
    engine::ComponentHandle<engine::UIText> levelName;
    engine::ComponentHandle<engine::UIText> levelHint;
    engine::ObjectHandle handTuto;
    engine::ObjectHandle boxCollider;
    /// The level button shows apprentice.
    bool showsKids = false;

    void Awake() override;

    /// Basic: level 1 at its speeds, then the tutorial.
    void levelButtonPressed();
    /// Apprentice: level 4 at its speeds, then the tutorial.
    void kidsButtonPressed();
    /// Switches the level button between basic and apprentice.
    void arrowPressed();
    /// The level button: picks the mode it shows.
    void chosenLevelPressed();
    /// Throws the first piece, shows the hand and the first stage, and closes the choice.
    void startTuto();

private:
    ScreenSetup* Screen() const;
    void Choose(int level, float gameSpeed, float arcSpeed, const char* usageEvent);
    void ShowLevel();
    bool chosen_ = false;
};

void RegisterFirstDifficultySelection(engine::Runtime& runtime);
