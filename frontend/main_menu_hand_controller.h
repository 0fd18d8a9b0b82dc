#pragma once

#include "engine/core/component.h"

namespace engine {
class Animator;
class UIText;
} // namespace engine

/// The menu's hint hand: three pointing animations, each with its line of text.
class MainMenuHandController : public engine::Component {
public:
    static constexpr const char* kSwipeState = "MainMenuHandSwipe";
    static constexpr const char* kTapState = "MainMenuHandTap";
    static constexpr const char* kDumpsterSwipeState = "MainMenuDumpsterSwipe";

    static constexpr const char* kIdleState = "Idle";

    engine::ComponentHandle<engine::Animator> anim;
    engine::ComponentHandle<engine::UIText> mainMenuText;
    /// The canvas lays its elements out from their anchors, so the animations move a plain object
    /// (`path`) and the moving hand (`mover`) is put where that object is, in canvas units.
    engine::ObjectHandle path;
    engine::ObjectHandle mover;

    void LateUpdate() override;

    void startSwipeAnimation();
    void startTapAnimation();
    void startDumpsterSwipeAnimation();
    /// Puts the hand and its text away.
    void StopHints();

private:
    void Play(const char* state, const char* textKey);
};
