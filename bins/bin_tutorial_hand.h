#pragma once

/// The tutorial's pointing hand (the object named "HandTuto"), as a bin drives it when a lesson ends.
class BinTutorialHand {
public:
    virtual ~BinTutorialHand() = default;
    /// Shows the player to swipe the next piece to the right.
    virtual void SwipeAnimationRight() = 0;
    /// Shows the swipe along the bin row.
    virtual void AnimationTap() = 0;
};
