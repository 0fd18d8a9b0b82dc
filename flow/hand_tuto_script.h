#pragma once

#include "bins/bin_tutorial_hand.h"
#include "engine/core/component.h"
#include "garbage/tutorial_hand.h"

#include <memory>

namespace engine {
class Animator;
class AnimatorController;
} // namespace engine

/// The guided first game's pointing hand (the object named "HandTuto"): it shows the move each lesson
/// waits for. Its animator runs on real time, because the lessons freeze the pieces while it points.
/// The hand's picture is the child "HandPicture"; this object only stands where the move happens.
class HandTutoScript : public engine::Component, public TutorialHand, public BinTutorialHand {
public:
    static constexpr const char* kSwipeLeftState = "HandAnimationLeft";
    static constexpr const char* kSwipeRightState = "HandAnimationRight";
    static constexpr const char* kTapState = "HandAnimationTap";
    /// The swipe along the bin row; the name is the one the lessons were written with.
    static constexpr const char* kBinRowSwipeState = "HandAnimationSwipeRight";

    engine::Animator* animator = nullptr;
    /// The lessons' message line (the object named "TutoText").
    engine::ObjectHandle tutoText;

    void Awake() override;

    void SwipeAnimationLeft();
    void SwipeAnimationRight() override;
    void SwipeAnimationDown() override;
    void AnimationTap() override;

    /// The hand's four moves, in the hand's own units (world units around where it stands).
    static std::shared_ptr<const engine::AnimatorController> Animations();

private:
    /// Moves the hand to where the move is shown: over the falling pieces, or over the bin row.
    void StandAt(float x, float y);
    void PlayUpright(const char* state);
};
