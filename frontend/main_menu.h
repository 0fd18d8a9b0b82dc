#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "thrower/objectives_panel_opener.h"

#include <string>
#include <vector>

class DraggableGarbage;
class MainMenuHandController;
class MenuButtonBody;
class ScreenSetup;

/// The main menu panel of the main screen: play, outfit, gift, settings, leaderboard and tutorial
/// video buttons, the coin counter, the hint hand and a piece of garbage that can be dragged onto
/// the play, outfit or gift button. Three of the buttons are light bodies that slide when the phone
/// is tilted. The buttons' actions are the main screen controller's; this is the panel's own part.
class MainMenu : public engine::Component, public ObjectivesPanelOpener {
public:
    /// Price of a gift from the gift dumpster, in coins; the "free" tag shows once the player has it.
    static constexpr int giftPrice = 200;
    /// Canvas units the top controls move down on long screens, and the tutorial button moves left.
    static constexpr float kLongScreenShift = 35.0f;
    /// Strength of the tilt on the sliding buttons (units per second squared per g).
    static constexpr float kTiltFactor = 10.0f;
    /// Seconds before the first hint and between hints.
    static constexpr float kFirstHintDelay = 2.5f;
    static constexpr float kHintInterval = 5.0f;
    /// Real seconds after the last touch before the menu lets the window draw calm frames: what a
    /// touch set going (a scroll, a popup, a press) moves at the full rate.
    static constexpr double kCalmAfterTouchSeconds = 1.0;

    engine::ObjectHandle mainPanel;
    engine::ComponentHandle<ScreenSetup> mainScreen;
    engine::ObjectHandle objPanel;
    engine::ObjectHandle free;
    engine::ObjectHandle giftButton;
    engine::ObjectHandle timedBadge;
    engine::ObjectHandle settingsButton;
    engine::ObjectHandle coinNumber;
    engine::ObjectHandle trophyButton;
    engine::ObjectHandle tutoVideoButton;
    engine::ObjectHandle playButton;
    engine::ObjectHandle playButtonCenter;
    engine::ObjectHandle unlimitedModeButton;
    engine::ObjectHandle costumeButton;
    /// The bodies of the sliding buttons (play, unlimited mode, outfit).
    std::vector<engine::ComponentHandle<MenuButtonBody>> slidingBodies;
    /// The parent of every body of the menu, switched off while the menu is not in use.
    engine::ObjectHandle bodies;
    engine::ObjectHandle dragGarbage;
    engine::ComponentHandle<MenuButtonBody> dragBody;
    engine::ComponentHandle<MainMenuHandController> hintHand;
    std::string coinPopup;
    std::string tutoVideo;

    engine::Vector2 startPosition;
    bool giftDragCollide = false;
    bool playDragCollide = false;
    bool outfitDragCollide = false;
    bool isTutoButtonMoved = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void EnableGiftButton(bool enable);
    void showFreeTag();
    void showFreeTagForFirstPopup();
    /// Whether this build has the coin popup to show.
    bool CanShowCoinPopup() const;
    void showCoinPopup();
    void ShowObjectivesPanel(bool show) override;
    void HideMainPanel(bool hide);
    void tutoVideoButtonPressed();

    // ---- Games service ----------------------------------------------------------------------------
    void InitGamesServices();
    void LeaderboardButtonPressed();
    void SaveLeaderboardScore(int level, int score);
    void SignInCallback(bool success);

    // ---- Dragging the piece ----------------------------------------------------------------------
    void OnBeginDrag(engine::Vector2 pointer);
    void OnDrag(engine::Vector2 pointer);
    void OnEndDrag();
    bool isDragging() const { return dragFinger_ >= 0; }

    /// The factor of the tilt push on a button at world x under a sideways tilt of `acceleration` g.
    static float TiltFactor(float x, float acceleration);

    /// The panel is on the screen and takes taps (not hidden for a game, not switched off).
    bool IsInUse() const;

private:
    void SlideWithTilt();
    void FollowPointer();
    /// Tells the runtime when nothing on the menu follows a finger or the tilt; its own scenery
    /// (the thrower, the windmill, the smoke, the hint hand) looks the same at a lower rate.
    void AllowCalmFrameWhenIdle();
    engine::Routine ShowHints();

    int dragFinger_ = -1;
    double lastTouchSeconds_ = -kCalmAfterTouchSeconds;
};
